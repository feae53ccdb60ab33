#include "Vorara/Login/LoginTitleStyle.h"

namespace vorara {

ui::TextAttributes loginTitleAttributes() {
  ui::TextAttributes attributes;
  attributes.font = ui::Font::namedOrFallback("Muli-Bold", 22);
  attributes.foregroundColor =
      ui::Color::dynamic(ui::Color::rgb255(0x4A, 0x4A, 0x4A), ui::Color::rgb255(0xE5, 0xE5, 0xE5));
  ui::ParagraphStyle paragraph;
  paragraph.alignment = ui::TextAlignment::left;
  attributes.paragraphStyle = paragraph;
  return attributes;
}

} // namespace vorara
