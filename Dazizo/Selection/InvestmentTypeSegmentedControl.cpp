#include "Dazizo/Selection/InvestmentTypeSegmentedControl.h"

#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Theme/Font.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/uirx/Reactive.h"

#include <algorithm>

namespace dazizo {

std::shared_ptr<InvestmentTypeSegmentedControl>
InvestmentTypeSegmentedControl::make(const std::vector<std::string>& items) {
  auto control = std::make_shared<InvestmentTypeSegmentedControl>(items);
  control->applyLook();
  control->followSelection();
  return control;
}

InvestmentTypeSegmentedControl::InvestmentTypeSegmentedControl(const std::vector<std::string>& items)
    : ui::SegmentedControl(items), activeLineView_(std::make_shared<ui::View>()) {}

void InvestmentTypeSegmentedControl::applyLook() {
  setBackgroundColor(ui::Color::clear());
  setTintColor(ui::Color::clear());
  setSelectedSegmentIndex(0);
  // A 1 x 32 image of nothing: no dividers and no segment backgrounds, so only the titles and the pill show.
  const ui::Image nothing = ui::GraphicsImageRenderer({1, 32}).image([](ui::GraphicsContext& context) {
    context.setFillColor(Colors::mf(MFColors::clear).uiColor());
    context.fill(ui::Rect{{0, 0}, {1, 32}});
  });
  setDividerImage(nothing, ui::ControlState::normal, ui::ControlState::normal);
  ui::TextAttributes normal;
  normal.font = Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12).uiFont();
  normal.foregroundColor = Colors::mf(MFColors::coolGrey).uiColor();
  setTitleTextAttributes(normal, ui::ControlState::normal);
  ui::TextAttributes selected;
  selected.font = Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize12).uiFont();
  selected.foregroundColor = Colors::mf(MFColors::foreverWhite).uiColor();
  setTitleTextAttributes(selected, ui::ControlState::selected);
  setBackgroundImage(nothing, ui::ControlState::normal);
  addSubview(activeLineView_);
  activeLineView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  activeLineView_->setBackgroundColor(Colors::mf(MFColors::brightSkyBlue).uiColor());
  // The pill's height follows the control through its top and bottom; a height fixed at the creation frame would
  // contradict them once the control is laid out at another height.
  const ui::Float share = 1.0 / std::max(1, numberOfSegments());
  ui::LayoutConstraint::activate({
      activeLineView_->leftAnchor().constraint(leftAnchor()),
      activeLineView_->widthAnchor().constraint(widthAnchor(), share),
      activeLineView_->topAnchor().constraint(topAnchor()),
      activeLineView_->bottomAnchor().constraint(bottomAnchor()),
  });
}

void InvestmentTypeSegmentedControl::followSelection() {
  std::weak_ptr<InvestmentTypeSegmentedControl> weak =
      std::static_pointer_cast<InvestmentTypeSegmentedControl>(shared_from_this());
  rxui::controlEvent(std::static_pointer_cast<ui::Control>(shared_from_this()), ui::ControlEvents::valueChanged)
      .asDriverOrEmpty()
      .drive([weak](const rx::Unit&) {
        if (!weak.lock()) {
          return;
        }
        ui::View::animate(0.3, [weak] {
          if (auto self = weak.lock()) {
            self->sendSubviewToBack(self->activeLineView_.get());
            const ui::Float segmentWidth = self->bounds().size.width / std::max(1, self->numberOfSegments());
            self->activeLineView_->setTransform(
                ui::AffineTransform::makeTranslation(segmentWidth * self->selectedSegmentIndex(), 0));
          }
        });
      })
      .disposed(disposeBag_);
}

void InvestmentTypeSegmentedControl::layoutSubviews() {
  ui::SegmentedControl::layoutSubviews();
  layer()->cornerRadius = 0;
  activeLineView_->layer()->cornerRadius = activeLineView_->bounds().size.height / 2;
}

void InvestmentTypeSegmentedControl::setEnabled(bool enabled) {
  ui::SegmentedControl::setEnabled(enabled);
  activeLineView_->setBackgroundColor(
      (enabled ? Colors::mf(MFColors::brightSkyBlue) : Colors::mf(MFColors::paleGrey)).uiColor());
}

} // namespace dazizo
