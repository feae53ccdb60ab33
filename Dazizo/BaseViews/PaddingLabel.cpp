#include "Dazizo/BaseViews/PaddingLabel.h"

namespace dazizo {

void PaddingLabel::setPadding(ui::Float top, ui::Float left, ui::Float bottom, ui::Float right) {
  topInset = top;
  leftInset = left;
  bottomInset = bottom;
  rightInset = right;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void PaddingLabel::setPadding(ui::Float common) {
  setPadding(common, common, common, common);
}

void PaddingLabel::setPaddingForMultiLineText(ui::Float inset) {
  if (text().empty()) {
    return;
  }
  ui::ParagraphStyle paragraph;
  paragraph.firstLineHeadIndent = inset;
  paragraph.headIndent = inset;
  paragraph.tailIndent = -inset;
  ui::TextAttributes attributes;
  attributes.paragraphStyle = paragraph;
  setAttributedText(ui::AttributedString(text(), attributes));
}

void PaddingLabel::drawText(const ui::Rect& rect, ui::GraphicsContext& context) {
  const ui::Rect inset{{rect.origin.x + leftInset, rect.origin.y + topInset},
                       {rect.size.width - leftInset - rightInset, rect.size.height - topInset - bottomInset}};
  ZMLabel::drawText(inset, context);
}

ui::Size PaddingLabel::intrinsicContentSize() const {
  const ui::Size size = ZMLabel::intrinsicContentSize();
  return {size.width + leftInset + rightInset, size.height + topInset + bottomInset};
}

void PreferedWidthUILabel::commonInit() {
  ZMLabel::commonInit();
  setNumberOfLines(0);
  setLineBreakMode(ui::LineBreakMode::byWordWrapping);
}

void PreferedWidthUILabel::setBounds(const ui::Rect& bounds) {
  const ui::Float oldWidth = this->bounds().size.width;
  ZMLabel::setBounds(bounds);
  if (bounds.size.width != oldWidth) {
    setNeedsUpdateConstraints();
  }
}

void PreferedWidthUILabel::updateConstraints() {
  if (preferredMaxLayoutWidth() != bounds().size.width) {
    setPreferredMaxLayoutWidth(bounds().size.width);
  }
  ZMLabel::updateConstraints();
}

} // namespace dazizo
