// How a percentage or an amount is to be written and drawn: fraction digits and the fonts around the point.
#pragma once

#include "Dazizo/Theme/Font.h"

#include <optional>
#include <variant>

namespace dazizo {

enum class PercentageRepresentationType { twoDigitFraction, noFraction };
inline int getMinFractionDigits(PercentageRepresentationType type) {
  return type == PercentageRepresentationType::twoDigitFraction ? 2 : 0;
}
inline int getMaxFractionDigits(PercentageRepresentationType type) {
  return getMinFractionDigits(type);
}

/// The number of fraction digits of an amount.
enum class CurrencyDecimalRepresentationType : int { default_ = 2, nav = 4, noDecimalsRequired = 0 };
inline int rawValue(CurrencyDecimalRepresentationType type) {
  return static_cast<int>(type);
}
/// Exactly 0, 2 and 4; none for any other number.
inline std::optional<CurrencyDecimalRepresentationType> currencyDecimalRepresentationFromRawValue(int digits) {
  switch (digits) {
  case 0:
  case 2:
  case 4:
    return static_cast<CurrencyDecimalRepresentationType>(digits);
  default:
    return std::nullopt;
  }
}

/// How an amount is drawn; absent sizes mean 12 points.
namespace currency_visual {
struct Default {
  std::optional<ZMFontSizes> fontSize;
};
struct VariableFontSize {
  std::optional<ZMFontSizes> preDecimalFontSize;
  std::optional<ZMFontSizes> postDecimalFontSize;
};
struct BoldCurrencyRepresentation {
  std::optional<ZMFontSizes> preDecimalFontSize;
  std::optional<ZMFontSizes> postDecimalFontSize;
};
struct DefaultWithIndianNumberingSystem {
  std::optional<ZMFontSizes> fontSize;
};
struct VariableFontType {
  Font preDecimalFont;
  Font postDecimalFont;
};
} // namespace currency_visual
using CurrencyVisualRepresentationType =
    std::variant<currency_visual::Default, currency_visual::VariableFontSize,
                 currency_visual::BoldCurrencyRepresentation, currency_visual::DefaultWithIndianNumberingSystem,
                 currency_visual::VariableFontType>;

} // namespace dazizo
