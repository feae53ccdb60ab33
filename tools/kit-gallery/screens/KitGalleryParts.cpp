#include "tools/kit-gallery/screens/KitGalleryParts.h"

#include "platform/ui/LayoutConstraint.h"

namespace gallery::kit {

std::shared_ptr<ui::Label> caption(const std::string& text, ui::Float size) {
  auto label = ui::View::make<ui::Label>();
  label->setText(text);
  label->setFont(ui::Font::namedOrFallback("Lato-Regular", size));
  label->setTextColor(ui::Color::secondaryLabel());
  label->setNumberOfLines(0);
  return label;
}

std::shared_ptr<ui::StackView> row(const std::vector<std::shared_ptr<ui::View>>& views, ui::Float spacing) {
  auto stack = ui::View::make<ui::StackView>();
  stack->setAxis(ui::LayoutAxis::horizontal);
  stack->setSpacing(spacing);
  stack->setDistribution(ui::StackView::Distribution::fillEqually);
  stack->setAlignment(ui::StackView::Alignment::center);
  for (const auto& view : views) {
    stack->addArrangedSubview(view);
  }
  return stack;
}

std::shared_ptr<ui::View> swatch(const ui::Color& color, const std::string& name) {
  auto stack = ui::View::make<ui::StackView>();
  stack->setAxis(ui::LayoutAxis::vertical);
  stack->setSpacing(2);
  auto chip = ui::View::make<ui::View>();
  chip->setBackgroundColor(color);
  chip->layer()->cornerRadius = 4;
  chip->layer()->borderWidth = 0.5;
  chip->layer()->borderColor = ui::Color::separator();
  chip->heightAnchor().constraintEqualToConstant(18)->setActive(true);
  stack->addArrangedSubview(chip);
  stack->addArrangedSubview(caption(name, 7));
  return stack;
}

} // namespace gallery::kit
