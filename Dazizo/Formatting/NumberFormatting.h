// Numbers as text for an Indian investor: rupee amounts in en_IN, lakh and crore, percentages and signed changes,
// profit-and-loss colours, two-font amounts, fund units, rounding, interest and SIP growth.
#pragma once

#include "Dazizo/Formatting/RepresentationTypes.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/Decimal.h"
#include "platform/ui/AttributedString.h"

#include <optional>
#include <string>

namespace dazizo {

/// A text and the same text drawn with its fonts and colours.
struct FormattedAmount {
  /// Absent when formatting failed (not a number among others); callers show the empty string then.
  std::optional<std::string> amountInString;
  ui::AttributedString amountInAttributedString;
};

namespace number_format {

/// Rupees in en_IN with exactly `fractionDigits` digits (half to even): 1234567.891 gives "₹12,34,567.89".
/// Absent for not a number.
std::optional<std::string> currencify(double value, int fractionDigits);
/// en_IN grouping, no fraction, no surrounding white space: 1234567.6 gives "12,34,568". Absent for not a number.
std::optional<std::string> commaRepresentationWithoutFraction(double value);
/// Three fraction digits, no grouping, device locale: 1234.5 gives "1234.500". Absent for not a number.
std::optional<std::string> fundUnitsRepresentation(double value);

/// `value` is in percent: 12.349 gives "12.34%" (toward zero). Zero, a negative value that rounds to zero, and a
/// value the formatter cannot write (not a number) give "0.00%".
std::string toPercentRepresentation(double value,
                                    PercentageRepresentationType type = PercentageRepresentationType::twoDigitFraction);
/// As `toPercentRepresentation`, with "+" in front of a value above zero.
std::string
toPercentChangeRepresentation(double value,
                              PercentageRepresentationType type = PercentageRepresentationType::twoDigitFraction);
/// Never above 100 %; zero or less gives "0%" or "0.00%".
std::string toGoalAchievedPercentRepresentation(double value, PercentageRepresentationType type);

/// Zero: battleship grey; above zero: kermit green; otherwise (negative, not a number): faded red.
Colors profitLossNeutralColors(double value);
ui::Color getProfitLossNeutralColor(double value);
ui::AttributedString toFormattedPercentRepresentation(double value, PercentageRepresentationType type);
ui::AttributedString toFormattedPercentChangeRepresentation(double value, PercentageRepresentationType type,
                                                            std::optional<Font> font = std::nullopt);

/// Compact rupees: up to 99,999.99 in full, then " Lakh" up to 99,99,999.99, then " Cr"; the band is chosen by the
/// size of the amount, so a loss reads like the same gain with a minus. Absent for not a number.
std::optional<std::string> toIndianNumberingSystemRepresentation(double value, int fractionDigits);

/// The amount drawn with one font before the first "." and another from it on.
FormattedAmount toFormattedCurrencyRepresentation(
    double value, const CurrencyVisualRepresentationType& visual = currency_visual::Default{},
    CurrencyDecimalRepresentationType decimals = CurrencyDecimalRepresentationType::default_);
/// Plain digits with the representation's fraction digits (device locale, no grouping, no sign).
FormattedAmount toFormattedRepresentationWithoutRupee(double value, CurrencyDecimalRepresentationType decimals,
                                                      ZMFontSizes fontSize);
/// The two-digit percent text split between the two fonts; the representation does not change the text.
FormattedAmount renderVariableFontPercentage(double value, CurrencyDecimalRepresentationType decimals,
                                             const Font& preDecimalFont, const Font& postDecimalFont);

/// Halves away from zero on the binary product: 1.005 to 2 places is 1.0.
double rounded(double value, int toPlaces);
/// False for a divisor of 0 and for a quotient that is not finite or beyond 64-bit integers.
bool isDivisibleBy(double value, double divisor);
double calculateSimpleInterest(double principal, double percentage, double timeFrameInMonths);
double calculateCompoundInterest(double principal, double percentage, double timeFrameInMonths);
/// Future value of a monthly instalment paid at the start of each month; a rate of 0 gives not a number.
double sipCalculator(double instalment, double percentage, double timeFrameInMonths);

} // namespace number_format

namespace decimal_ext {
double doubleValue(const foundation::Decimal& value);
/// Zero is whole; not a number is not.
bool isWholeNumber(const foundation::Decimal& value);
/// False for a zero divisor.
bool isMultipleOf(const foundation::Decimal& value, const foundation::Decimal& divisor);
} // namespace decimal_ext

namespace optional_ops {
inline std::optional<foundation::Decimal> toDecimal(std::optional<double> value) {
  if (!value) {
    return std::nullopt;
  }
  return foundation::Decimal::fromDouble(*value);
}
/// Both present: the sum; one present: that one; none: none.
template <class T>
std::optional<T> operator+(const std::optional<T>& left, const std::optional<T>& right) {
  if (left && right) {
    return *left + *right;
  }
  return left ? left : right;
}
/// Both present: left minus right; one present: that one unchanged (absent minus x is x); none: none.
template <class T>
std::optional<T> operator-(const std::optional<T>& left, const std::optional<T>& right) {
  if (left && right) {
    return *left - *right;
  }
  return left ? left : right;
}
} // namespace optional_ops

} // namespace dazizo
