// The fonts of the interface: a face and a size, turned into a platform font when a view applies it.
#pragma once

#include "platform/ui/Font.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace dazizo {

/// Sizes in points, in the kit's order (30 stands before 32).
enum class ZMFontSizes : int {
  fontSize36 = 36,
  fontSize30 = 30,
  fontSize32 = 32,
  fontSize28 = 28,
  fontSize26 = 26,
  fontSize24 = 24,
  fontSize22 = 22,
  fontSize20 = 20,
  fontSize18 = 18,
  fontSize16 = 16,
  fontSize14 = 14,
  fontSize12 = 12,
  fontSize10 = 10,
  fontSize8 = 8,
};
inline constexpr std::array<ZMFontSizes, 14> allZMFontSizes{
    ZMFontSizes::fontSize36, ZMFontSizes::fontSize30, ZMFontSizes::fontSize32, ZMFontSizes::fontSize28,
    ZMFontSizes::fontSize26, ZMFontSizes::fontSize24, ZMFontSizes::fontSize22, ZMFontSizes::fontSize20,
    ZMFontSizes::fontSize18, ZMFontSizes::fontSize16, ZMFontSizes::fontSize14, ZMFontSizes::fontSize12,
    ZMFontSizes::fontSize10, ZMFontSizes::fontSize8};
inline int rawValue(ZMFontSizes size) {
  return static_cast<int>(size);
}
/// The size with exactly this many points, or none.
std::optional<ZMFontSizes> zmFontSizesFromRawValue(int points);
/// The fraction dropped (towards zero), then as `zmFontSizesFromRawValue`; none for a value that is not finite
/// or does not fit a 64-bit integer.
std::optional<ZMFontSizes> zmFontSizesFromPoint(double points);

/// The shared faces by PostScript name.
enum class MFFont {
  robotoCondensedLight,
  robotoCondensedBold,
  robotoCondensedRegular,
  muliLight,
  muliRegular,
  muliBold,
  muliSemiBold,
  muliExtraBold,
  muliItalic,
  itfRupee,
};
inline constexpr std::array<MFFont, 10> allMFFonts{MFFont::robotoCondensedLight,
                                                   MFFont::robotoCondensedBold,
                                                   MFFont::robotoCondensedRegular,
                                                   MFFont::muliLight,
                                                   MFFont::muliRegular,
                                                   MFFont::muliBold,
                                                   MFFont::muliSemiBold,
                                                   MFFont::muliExtraBold,
                                                   MFFont::muliItalic,
                                                   MFFont::itfRupee};

/// The equity faces by PostScript name.
enum class EQFont {
  itfRupee,
  latoBold,
  latoLight,
  latoRegular,
  muliBold,
  muliExtraBold,
  muliLight,
  muliRegular,
  muliSemiBold,
  robotoCondensedBold,
  robotoCondensedLight,
  robotoCondensedRegular,
};
inline constexpr std::array<EQFont, 12> allEQFonts{EQFont::itfRupee,
                                                   EQFont::latoBold,
                                                   EQFont::latoLight,
                                                   EQFont::latoRegular,
                                                   EQFont::muliBold,
                                                   EQFont::muliExtraBold,
                                                   EQFont::muliLight,
                                                   EQFont::muliRegular,
                                                   EQFont::muliSemiBold,
                                                   EQFont::robotoCondensedBold,
                                                   EQFont::robotoCondensedLight,
                                                   EQFont::robotoCondensedRegular};

std::string_view rawValue(MFFont font);
std::string_view rawValue(EQFont font);
/// The face whose PostScript name is exactly this text (case-sensitive), or none.
std::optional<MFFont> mfFontFromRawValue(std::string_view postscriptName);
std::optional<EQFont> eqFontFromRawValue(std::string_view postscriptName);

class Font {
public:
  static Font mf(MFFont font, ZMFontSizes size) { return Font(font, size); }
  static Font eq(EQFont font, ZMFontSizes size) { return Font(font, size); }

  /// The registered face at the size, scaled for the preferred text size; the 12-point system font when the
  /// face is not registered.
  ui::Font uiFont() const;
  /// The face's PostScript name.
  std::string_view postscriptName() const;

  /// Makes the kit's faces known to the process: the TrueType files at the top of the kit's resource folder, and
  /// the app's faces that the system's font packages install. A face that fails is passed over.
  static void registerFonts();

  const std::variant<MFFont, EQFont>& face() const { return face_; }
  ZMFontSizes size() const { return size_; }

private:
  Font(std::variant<MFFont, EQFont> face, ZMFontSizes size) : face_(face), size_(size) {}
  std::variant<MFFont, EQFont> face_;
  ZMFontSizes size_;
};

} // namespace dazizo
