#include "Dazizo/Composite/TagView.h"

namespace dazizo {

TagView::TagView(StyledCreation creation, const Tag& tagData, const UIViewStyleable& style)
    : TagView(creation, style) {
  tagData_ = tagData;
  appliesStyle_ = true;
}

TagView::TagView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), containerView_(makeStyled<ZMView>()),
      tagLabel_(makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize10),
                                               Colors::mf(MFColors::battleshipGrey), Colors::mf(MFColors::white)))),
      style_(style.backgroundColor()) {}

void TagView::commonInit() {
  // The creation style colours the chip itself; the frame and the text take a style only through applyStyle.
  ZMView::applyStyle(style_);
  build();
  if (appliesStyle_) {
    applyStyle(style_);
  }
  if (tagData_) {
    configure(*tagData_);
  }
}

void TagView::build() {
  containerView_->setBackgroundColor(Colors::mf(MFColors::white).uiColor());
  containerView_->isUserInteractionEnabled = true;
  tagLabel_->setTextAlignment(ui::TextAlignment::center);
  addSubview(containerView_);
  containerView_->addSubview(tagLabel_);
  containerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  tagLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      containerView_->topAnchor().constraint(topAnchor()),
      containerView_->leadingAnchor().constraint(leadingAnchor()),
      containerView_->bottomAnchor().constraint(bottomAnchor()),
      containerView_->trailingAnchor().constraint(trailingAnchor()),
      tagLabel_->topAnchor().constraint(containerView_->topAnchor(), 2),
      tagLabel_->leadingAnchor().constraint(containerView_->leadingAnchor(), 8),
      tagLabel_->bottomAnchor().constraint(containerView_->bottomAnchor(), -2),
      tagLabel_->trailingAnchor().constraint(containerView_->trailingAnchor(), -8),
  });
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  std::weak_ptr<TagView> weak = std::static_pointer_cast<TagView>(shared_from_this());
  tap->addTarget(this, [weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) {
      self->handleTap();
    }
  });
  containerView_->addGestureRecognizer(tap);
}

void TagView::applyStyle(const UIViewStyleable& style) {
  containerView_->applyStyle(style);
  tagLabel_->setBackgroundColor(style.backgroundColor().uiColor());
}

void TagView::configure(const Tag& tagData) {
  tagData_ = tagData;
  tagLabel_->setText(tagData.name);
}

void TagView::handleTap() {
  if (tagData_ && didTapOnView) {
    didTapOnView(*tagData_);
  }
}

void TagView::draw(const ui::Rect& rect, ui::GraphicsContext& context) {
  ZMView::draw(rect, context);
  containerView_->layer()->borderWidth = 1;
  containerView_->layer()->borderColor = Colors::mf(MFColors::coolGrey).uiColor();
  containerView_->layer()->cornerRadius = 3;
}

} // namespace dazizo
