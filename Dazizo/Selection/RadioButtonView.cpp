#include "Dazizo/Selection/RadioButtonView.h"

namespace dazizo {

RadioButtonStyle RadioButtonStyle::defaultInstance() {
  return {Colors::mf(MFColors::white), Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::brightSkyBlue),
          Colors::mf(MFColors::coolGrey)};
}

RadioButtonView::RadioButtonView(StyledCreation creation, const RadioButtonStyle& style)
    : ZMView(creation, UIViewStyle(style.backgroundColor)), style_(style),
      innerView_(std::make_shared<ui::View>(ui::Rect{})) {}

void RadioButtonView::commonInit() {
  ZMView::commonInit();
  layer()->borderWidth = 1;
  layer()->borderColor = style_.selectedStateBorderColor.uiColor();
  innerView_->setBackgroundColor(style_.innerBackgroundColor.uiColor());
  innerView_->setAlpha(0);
  addSubview(innerView_);
  innerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({innerView_->widthAnchor().constraintEqualToConstant(9),
                                  innerView_->heightAnchor().constraintEqualToConstant(9),
                                  innerView_->centerXAnchor().constraint(centerXAnchor()),
                                  innerView_->centerYAnchor().constraint(centerYAnchor())});
  setDeselectedState();
}

void RadioButtonView::showLook(bool selected) {
  const auto self = std::static_pointer_cast<RadioButtonView>(shared_from_this());
  ui::View::animate(0.1, [self, selected] {
    self->innerView_->setAlpha(selected ? 1 : 0);
    self->layer()->borderColor =
        (selected ? self->style_.selectedStateBorderColor : self->style_.unselectedStateBorderColor).uiColor();
  });
}

void RadioButtonView::setSelectedState() {
  showLook(true);
}

void RadioButtonView::setDeselectedState() {
  showLook(false);
}

void RadioButtonView::draw(const ui::Rect& rect, ui::GraphicsContext& context) {
  ZMView::draw(rect, context);
  makeCircles();
}

void RadioButtonView::layoutSubviews() {
  ZMView::layoutSubviews();
  makeCircles();
}

void RadioButtonView::makeCircles() {
  innerView_->layer()->cornerRadius = innerView_->bounds().size.height / 2;
  innerView_->setClipsToBounds(true);
  layer()->cornerRadius = bounds().size.height / 2;
  setClipsToBounds(true);
}

} // namespace dazizo
