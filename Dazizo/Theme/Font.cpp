#include "Dazizo/Theme/Font.h"

#include "platform/foundation/Bundle.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace dazizo {

std::optional<ZMFontSizes> zmFontSizesFromRawValue(int points) {
  for (ZMFontSizes size : allZMFontSizes) {
    if (rawValue(size) == points) {
      return size;
    }
  }
  return std::nullopt;
}

std::optional<ZMFontSizes> zmFontSizesFromPoint(double points) {
  if (!std::isfinite(points) || points >= 9.2e18 || points <= -9.2e18) {
    return std::nullopt;
  }
  const auto whole = static_cast<long long>(points);
  if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min()) {
    return std::nullopt;
  }
  return zmFontSizesFromRawValue(static_cast<int>(whole));
}

std::string_view rawValue(MFFont font) {
  switch (font) {
  case MFFont::robotoCondensedLight:
    return "RobotoCondensed-Light";
  case MFFont::robotoCondensedBold:
    return "RobotoCondensed-Bold";
  case MFFont::robotoCondensedRegular:
    return "RobotoCondensed-Regular";
  case MFFont::muliLight:
    return "Muli-Light";
  case MFFont::muliRegular:
    return "Muli-Regular";
  case MFFont::muliBold:
    return "Muli-Bold";
  case MFFont::muliSemiBold:
    return "Muli-SemiBold";
  case MFFont::muliExtraBold:
    return "Muli-ExtraBold";
  case MFFont::muliItalic:
    return "Muli-Italic";
  case MFFont::itfRupee:
    return "itfRupee";
  }
  return {};
}

std::string_view rawValue(EQFont font) {
  switch (font) {
  case EQFont::itfRupee:
    return "itfRupee";
  case EQFont::latoBold:
    return "Lato-Bold";
  case EQFont::latoLight:
    return "Lato-Light";
  case EQFont::latoRegular:
    return "Lato-Regular";
  case EQFont::muliBold:
    return "Muli-Bold";
  case EQFont::muliExtraBold:
    return "Muli-ExtraBold";
  case EQFont::muliLight:
    return "Muli-Light";
  case EQFont::muliRegular:
    return "Muli-Regular";
  case EQFont::muliSemiBold:
    return "Muli-SemiBold";
  case EQFont::robotoCondensedBold:
    return "RobotoCondensed-Bold";
  case EQFont::robotoCondensedLight:
    return "RobotoCondensed-Light";
  case EQFont::robotoCondensedRegular:
    return "RobotoCondensed-Regular";
  }
  return {};
}

namespace {
template <class Face, std::size_t N>
std::optional<Face> faceNamed(const std::array<Face, N>& faces, std::string_view name) {
  for (Face face : faces) {
    if (rawValue(face) == name) {
      return face;
    }
  }
  return std::nullopt;
}
} // namespace

std::optional<MFFont> mfFontFromRawValue(std::string_view postscriptName) {
  return faceNamed(allMFFonts, postscriptName);
}

std::optional<EQFont> eqFontFromRawValue(std::string_view postscriptName) {
  return faceNamed(allEQFonts, postscriptName);
}

std::string_view Font::postscriptName() const {
  return std::visit([](auto face) { return rawValue(face); }, face_);
}

ui::Font Font::uiFont() const {
  if (auto font = ui::Font::named(postscriptName(), static_cast<ui::Float>(rawValue(size_)))) {
    return ui::FontMetrics::scaledFont(*font);
  }
  return ui::Font::fallback();
}

void Font::registerFonts() {
  if (const auto bundle = foundation::Bundle::module("Dazizo")) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(bundle->resourcePath(), ec)) {
      if (entry.path().extension() == ".ttf") {
        ui::FontRegistry::registerFontFile(entry.path());
      }
    }
  }
  ui::FontRegistry::registerAppFaces();
}

} // namespace dazizo
