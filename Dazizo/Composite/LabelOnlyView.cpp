#include "Dazizo/Composite/LabelOnlyView.h"

namespace dazizo {

namespace {

constexpr ui::Float kInset = 15;

LabelStyle initialLabelStyle() {
  return LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12), Colors::mf(MFColors::battleshipGrey),
                    Colors::mf(MFColors::clear));
}

} // namespace

LabelStyle LabelOnlyView::defaultLabelStyle() {
  return LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12), Colors::mf(MFColors::battleshipGrey),
                    Colors::mf(MFColors::white));
}

LabelOnlyView::LabelOnlyView(StyledCreation creation, const UIViewStyleable& viewStyle,
                             const LabelStyleable& labelStyle)
    : ZMView(creation, viewStyle), labelParentView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::white)))),
      label_(makeStyled<ZMLabel>(initialLabelStyle())),
      labelStyle_(LabelStyle(labelStyle.customFont(), labelStyle.foregroundColor(), labelStyle.backgroundColor())),
      viewStyle_(viewStyle.backgroundColor()) {}

LabelOnlyView::LabelOnlyView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), labelParentView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::white)))),
      label_(makeStyled<ZMLabel>(initialLabelStyle())), viewStyle_(style.backgroundColor()) {}

void LabelOnlyView::commonInit() {
  ZMView::commonInit();
  if (labelStyle_) {
    label_->applyStyle(*labelStyle_);
    labelParentView_->applyStyle(viewStyle_);
  }
  addSubview(labelParentView_);
  labelParentView_->addSubview(label_);
  labelParentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  label_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      labelParentView_->topAnchor().constraint(topAnchor()),
      labelParentView_->leadingAnchor().constraint(leadingAnchor()),
      labelParentView_->bottomAnchor().constraint(bottomAnchor()),
      labelParentView_->trailingAnchor().constraint(trailingAnchor()),
      label_->topAnchor().constraint(labelParentView_->topAnchor(), kInset),
      label_->leadingAnchor().constraint(labelParentView_->leadingAnchor(), kInset),
      label_->bottomAnchor().constraint(labelParentView_->bottomAnchor(), -kInset),
      label_->trailingAnchor().constraint(labelParentView_->trailingAnchor(), -kInset),
  });
}

void LabelOnlyView::configure(const std::string& text, ui::TextAlignment textAllignment) {
  label_->setText(text);
  label_->setTextAlignment(textAllignment);
}

void LabelOnlyView::configure(const ui::AttributedString& attributedText) {
  label_->setAttributedText(attributedText);
}

void LabelOnlyView::changeBackgroundColor(const ui::Color& color) {
  labelParentView_->setBackgroundColor(color);
}

} // namespace dazizo
