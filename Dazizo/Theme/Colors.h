// The named colours of the interface: a palette case, turned into a platform colour only when painted.
#pragma once

#include "platform/ui/Color.h"

#include <array>
#include <variant>

namespace dazizo {

/// The shared palette. Cases keep their place in the palette as their value.
enum class MFColors : int {};

/// The equity palette. Cases keep their place in the palette as their value.
enum class EQColors : int {
  labels = 9,
  mainIndigo = 14,
  profitGreen = 16,
  sellRed = 17,
  white = 22,
};
inline constexpr std::array<EQColors, 5> allEQColors{EQColors::labels, EQColors::mainIndigo, EQColors::profitGreen,
                                                     EQColors::sellRed, EQColors::white};

/// The colour of a palette case: its dark value in the dark style, its light value otherwise. A new colour on
/// every call.
ui::Color color(EQColors color);

/// A colour of one of the two palettes; equal only to the same case of the same palette.
class Colors {
public:
  static Colors mf(MFColors color) { return Colors(color); }
  static Colors eq(EQColors color) { return Colors(color); }

  ui::Color uiColor() const;
  bool operator==(const Colors&) const = default;

private:
  explicit Colors(std::variant<MFColors, EQColors> value) : value_(value) {}
  std::variant<MFColors, EQColors> value_;
};

} // namespace dazizo
