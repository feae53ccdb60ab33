// The named colours of the interface: a palette case, turned into a platform colour only when painted.
#pragma once

#include "platform/ui/Color.h"

#include <array>
#include <cstddef>
#include <variant>

namespace dazizo {

/// The shared palette. Cases keep their place in the palette as their value.
enum class MFColors : int {
  backgroundColor,
  brightSkyBlue,
  darkSlateBlue,
  lightSkyBlue,
  darkishBlue,
  kermitGreen,
  fadedRed,
  orangeRed,
  squash,
  dark,
  battleshipGrey,
  coolGrey,
  paleGrey,
  silver,
  cardShadow,
  white,
  clear,
  lightKhaki,
  greyishBrown,
  layerDefaultColor,
  iceBlue,
  foreverWhite,
  foreverBlack,
  darkSlateGradientColor,
  foreverIceBlue,
  separatorColor,
  lightCyan,
  systemBackground,
};
inline constexpr std::size_t kMFColorsCount = 28;

/// The equity palette. Cases keep their place in the palette as their value.
enum class EQColors : int {
  backgroundColor,
  cardShadow,
  clear,
  darkLabel,
  foreverBlack,
  foreverGreyishBrown,
  foreverWhite,
  greyBox,
  greyishBrown,
  labels,
  layerDefaultColor,
  lines,
  mainBlue,
  darkishBlue,
  mainIndigo,
  newLines,
  profitGreen,
  sellRed,
  softBlue,
  squash,
  successGreen,
  systemBackground,
  white,
  marigold,
  beige,
  subtleIndigo,
  darkTwo,
  foreverMainIndigo,
  darkSlateblue,
  successGreenAlphaTen,
  mainBlueAlphaSeven,
  mango,
  fadedGreyishBrown,
  fadedSoftBlue,
  panViewBackgroundColor,
  panViewBorderColor,
};
inline constexpr std::size_t kEQColorsCount = 36;

namespace detail {
template <class E, std::size_t N>
constexpr std::array<E, N> allCasesOf() {
  std::array<E, N> cases{};
  for (std::size_t i = 0; i < N; ++i) {
    cases[i] = static_cast<E>(i);
  }
  return cases;
}
} // namespace detail

/// Every case in declaration order.
inline constexpr auto allMFColors = detail::allCasesOf<MFColors, kMFColorsCount>();
inline constexpr auto allEQColors = detail::allCasesOf<EQColors, kEQColorsCount>();

/// The colour of a palette case: dynamic cases give their dark value in the dark style and their light value
/// otherwise (before iOS 13 the older value of the table); fixed and system cases their one colour. A new colour
/// on every call.
ui::Color color(MFColors color);
ui::Color color(EQColors color);

/// A colour of one of the two palettes; equal only to the same case of the same palette.
class Colors {
public:
  static Colors mf(MFColors color) { return Colors(color); }
  static Colors eq(EQColors color) { return Colors(color); }

  ui::Color uiColor() const;
  const std::variant<MFColors, EQColors>& value() const { return value_; }
  bool operator==(const Colors&) const = default;

private:
  explicit Colors(std::variant<MFColors, EQColors> value) : value_(value) {}
  std::variant<MFColors, EQColors> value_;
};

/// The six fixed colours of the risk meter, made once.
namespace risk_meter_color {
const ui::Color& riskTypeLow();
const ui::Color& riskTypeModerateLow();
const ui::Color& riskTypeModerate();
const ui::Color& riskTypeModerateHigh();
const ui::Color& riskTypeHigh();
const ui::Color& riskTypeVeryHigh();
} // namespace risk_meter_color

} // namespace dazizo
