#include "tools/kit-gallery/screens/StackScreen.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace gallery {

void StackScreen::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::systemBackground());
  auto stack = ui::View::make<ui::StackView>();
  stack->setAxis(ui::LayoutAxis::vertical);
  stack->setSpacing(16);
  stack->setAlignment(ui::StackView::Alignment::fill);
  stack->setTranslatesAutoresizingMaskIntoConstraints(false);
  view()->addSubview(stack);
  const auto& safe = view()->safeAreaLayoutGuide();
  ui::LayoutConstraint::activate({
      stack->topAnchor().constraint(safe->topAnchor(), 8),
      stack->leadingAnchor().constraint(safe->leadingAnchor(), 20),
      stack->trailingAnchor().constraint(safe->trailingAnchor(), -20),
  });
  // The gallery draws its own header (the navigation bar is hidden): a way back and the screen's name.
  auto back = ui::View::make<ui::Button>(ui::ButtonType::system);
  back->setTitle("‹ Components");
  back->setTitleColor(ui::Color::systemBlue());
  back->contentHorizontalAlignment = ui::ContentHorizontalAlignment::left;
  back->accessibilityIdentifier = "gallery.back";
  back->heightAnchor().constraintEqualToConstant(36)->setActive(true);
  std::weak_ptr<ui::ViewController> weakSelf = shared_from_this();
  back->addAction(
      [weakSelf](ui::Control&) {
        auto self = weakSelf.lock();
        if (auto* nav = self ? self->navigationController() : nullptr) {
          nav->popViewController(true);
        }
      },
      ui::ControlEvents::touchUpInside);
  stack->addArrangedSubview(back);
  stack->addArrangedSubview(makeTitleLabel(title()));
  if (fill_) {
    fill_(*this, *stack);
  }
}

std::shared_ptr<ui::Label> makeTitleLabel(const std::string& text) {
  auto title = ui::View::make<ui::Label>();
  title->setText(text);
  title->setFont(ui::Font::namedOrFallback("Lato-Bold", 28));
  title->setTextColor(ui::Color::label());
  title->accessibilityIdentifier = "gallery.title";
  return title;
}

} // namespace gallery
