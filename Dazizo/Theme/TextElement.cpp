#include "Dazizo/Theme/TextElement.h"

namespace dazizo {

ui::TextAttributes TextStyle::attributes() const {
  ui::ParagraphStyle paragraph;
  if (lineHeight) {
    paragraph.minimumLineHeight = *lineHeight;
    paragraph.maximumLineHeight = *lineHeight;
  }
  paragraph.lineBreakMode = ui::LineBreakMode::byTruncatingTail;
  paragraph.alignment = alignment;
  ui::TextAttributes result;
  result.paragraphStyle = paragraph;
  result.foregroundColor = color.uiColor();
  result.font = font.uiFont();
  return result;
}

ui::AttributedString attributedString(const TextElement& element) {
  if (!element.style) {
    return ui::AttributedString(element.text);
  }
  return ui::AttributedString(element.text, element.style->attributes());
}

} // namespace dazizo
