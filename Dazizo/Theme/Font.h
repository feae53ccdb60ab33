// The fonts of the interface: a face and a size, turned into a platform font when a view applies it.
#pragma once

#include "platform/ui/Font.h"

#include <optional>
#include <string_view>
#include <variant>

namespace dazizo {

/// Sizes in points.
enum class ZMFontSizes : int { fontSize16 = 16 };
inline int rawValue(ZMFontSizes size) {
  return static_cast<int>(size);
}

/// The shared faces by PostScript name.
enum class MFFont {};

/// The equity faces by PostScript name.
enum class EQFont { latoBold };
std::string_view rawValue(EQFont font);
std::optional<EQFont> eqFontFromRawValue(std::string_view postscriptName);

class Font {
public:
  static Font mf(MFFont font, ZMFontSizes size) { return Font(font, size); }
  static Font eq(EQFont font, ZMFontSizes size) { return Font(font, size); }

  /// The registered face at the size, scaled for the preferred text size; the 12-point system font when the
  /// face is not registered.
  ui::Font uiFont() const;

  const std::variant<MFFont, EQFont>& face() const { return face_; }
  ZMFontSizes size() const { return size_; }

private:
  Font(std::variant<MFFont, EQFont> face, ZMFontSizes size) : face_(face), size_(size) {}
  std::variant<MFFont, EQFont> face_;
  ZMFontSizes size_;
};

} // namespace dazizo
