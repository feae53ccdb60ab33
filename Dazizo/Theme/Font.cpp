#include "Dazizo/Theme/Font.h"

namespace dazizo {

std::string_view rawValue(EQFont font) {
  switch (font) {
  case EQFont::latoBold:
    return "Lato-Bold";
  }
  return {};
}

std::optional<EQFont> eqFontFromRawValue(std::string_view postscriptName) {
  if (postscriptName == rawValue(EQFont::latoBold)) {
    return EQFont::latoBold;
  }
  return std::nullopt;
}

ui::Font Font::uiFont() const {
  const auto* eq = std::get_if<EQFont>(&face_);
  if (!eq) {
    return ui::Font::fallback();
  }
  if (auto font = ui::Font::named(rawValue(*eq), static_cast<ui::Float>(rawValue(size_)))) {
    return ui::FontMetrics::scaledFont(*font);
  }
  return ui::Font::fallback();
}

} // namespace dazizo
