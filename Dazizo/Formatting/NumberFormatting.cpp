#include "Dazizo/Formatting/NumberFormatting.h"

#include "platform/foundation/NumberFormatter.h"
#include "platform/foundation/StringUtils.h"

#include <cmath>
#include <mutex>

namespace dazizo {

using foundation::NumberFormatter;
using foundation::RoundingMode;

namespace {

/// A formatter shared by the process; each use sets its settings and formats under the lock, so two threads
/// never see each other's settings.
class SharedFormatter {
public:
  template <class Use>
  auto with(Use&& use) {
    std::lock_guard lock(mutex_);
    return use(formatter_);
  }

private:
  std::mutex mutex_;
  NumberFormatter formatter_;
};

SharedFormatter& numberFormatter() {
  static SharedFormatter shared;
  return shared;
}
SharedFormatter& currencyFormatter() {
  static SharedFormatter shared;
  return shared;
}
SharedFormatter& percentageFormatter() {
  static SharedFormatter shared;
  return shared;
}

void setDigits(NumberFormatter& f, int fractionDigits, RoundingMode rounding) {
  f.setMinimumFractionDigits(fractionDigits);
  f.setMaximumFractionDigits(fractionDigits);
  f.setMinimumIntegerDigits(1);
  f.setRoundingMode(rounding);
}

const foundation::Locale& indianEnglish() {
  static const foundation::Locale locale("en_IN");
  return locale;
}

/// The text with `pre` before the first "." and `post` from it on; no "." leaves the text without attributes.
ui::AttributedString splitAtPoint(const std::string& text, const Font& pre, const Font& post) {
  const auto point = text.find('.');
  if (point == std::string::npos) {
    return ui::AttributedString(text);
  }
  ui::AttributedString result(text);
  const std::size_t split = foundation::string_format::utf16Length(std::string_view(text).substr(0, point));
  ui::TextAttributes before;
  before.font = pre.uiFont();
  ui::TextAttributes after;
  after.font = post.uiFont();
  result.setAttributes(before, {0, split});
  result.setAttributes(after, {split, result.length() - split});
  return result;
}

FormattedAmount twoFontAmount(std::optional<std::string> text, const Font& pre, const Font& post) {
  if (!text) {
    return {std::nullopt, ui::AttributedString()};
  }
  return {text, splitAtPoint(*text, pre, post)};
}

Font mfFont(MFFont face, std::optional<ZMFontSizes> size) {
  return Font::mf(face, size.value_or(ZMFontSizes::fontSize12));
}

} // namespace

namespace number_format {

std::optional<std::string> currencify(double value, int fractionDigits) {
  if (std::isnan(value)) {
    return std::nullopt;
  }
  return currencyFormatter().with([&](NumberFormatter& f) {
    f.setNumberStyle(NumberFormatter::Style::currency);
    f.setLocale(indianEnglish());
    setDigits(f, fractionDigits, RoundingMode::halfEven);
    return f.string(value);
  });
}

std::optional<std::string> commaRepresentationWithoutFraction(double value) {
  if (std::isnan(value)) {
    return std::nullopt;
  }
  NumberFormatter f;
  f.setNumberStyle(NumberFormatter::Style::decimal);
  f.setLocale(indianEnglish());
  setDigits(f, 0, RoundingMode::halfEven);
  const auto text = f.string(value);
  if (!text) {
    return std::nullopt;
  }
  return foundation::string_format::trimmingWhitespace(*text);
}

std::optional<std::string> fundUnitsRepresentation(double value) {
  if (std::isnan(value)) {
    return std::nullopt;
  }
  return numberFormatter().with([&](NumberFormatter& f) {
    f.setNumberStyle(NumberFormatter::Style::none);
    f.setLocale(foundation::Locale::current());
    setDigits(f, 3, RoundingMode::halfEven);
    return f.string(value);
  });
}

std::string toPercentRepresentation(double value, PercentageRepresentationType type) {
  static const std::string zero = "0.00%";
  if (value == 0 || std::isnan(value)) {
    return zero;
  }
  const auto text = percentageFormatter().with([&](NumberFormatter& f) {
    f.setNumberStyle(NumberFormatter::Style::percent);
    f.setLocale(foundation::Locale::current());
    f.setUsesGroupingSeparator(true);
    f.setMinimumFractionDigits(getMinFractionDigits(type));
    f.setMaximumFractionDigits(getMaxFractionDigits(type));
    f.setMinimumIntegerDigits(1);
    f.setRoundingMode(RoundingMode::down);
    return f.string(value / 100);
  });
  if (!text || *text == "-0.00%") {
    return zero;
  }
  return *text;
}

std::string toPercentChangeRepresentation(double value, PercentageRepresentationType type) {
  const std::string text = toPercentRepresentation(value, type);
  return value > 0 ? "+" + text : text;
}

std::string toGoalAchievedPercentRepresentation(double value, PercentageRepresentationType type) {
  if (!(value > 0)) {
    return type == PercentageRepresentationType::noFraction ? "0%" : "0.00%";
  }
  return toPercentRepresentation(std::min(value, 100.0), type);
}

Colors profitLossNeutralColors(double value) {
  if (value == 0) {
    return Colors::mf(MFColors::battleshipGrey);
  }
  return value > 0 ? Colors::mf(MFColors::kermitGreen) : Colors::mf(MFColors::fadedRed);
}

ui::Color getProfitLossNeutralColor(double value) {
  return profitLossNeutralColors(value).uiColor();
}

ui::AttributedString toFormattedPercentRepresentation(double value, PercentageRepresentationType type) {
  ui::TextAttributes attributes;
  attributes.foregroundColor = getProfitLossNeutralColor(value);
  return ui::AttributedString(toPercentRepresentation(value, type), attributes);
}

ui::AttributedString toFormattedPercentChangeRepresentation(double value, PercentageRepresentationType type,
                                                            std::optional<Font> font) {
  ui::TextAttributes attributes;
  attributes.foregroundColor = getProfitLossNeutralColor(value);
  if (font) {
    attributes.font = font->uiFont();
  }
  return ui::AttributedString(toPercentChangeRepresentation(value, type), attributes);
}

std::optional<std::string> toIndianNumberingSystemRepresentation(double value, int fractionDigits) {
  if (std::isnan(value)) {
    return std::nullopt;
  }
  const double power = std::pow(10.0, fractionDigits);
  const double r = std::round(value * power) / power;
  const double size = std::abs(r);
  std::optional<std::string> amount;
  std::string unit;
  if (size <= 99'999.99) {
    amount = currencify(r, fractionDigits);
  } else if (size <= 9'999'999.99) {
    amount = currencify(r / 100'000, fractionDigits);
    unit = " Lakh";
  } else {
    amount = currencify(r / 10'000'000, fractionDigits);
    unit = " Cr";
  }
  if (!amount) {
    return std::nullopt;
  }
  return *amount + unit;
}

FormattedAmount toFormattedCurrencyRepresentation(double value, const CurrencyVisualRepresentationType& visual,
                                                  CurrencyDecimalRepresentationType decimals) {
  using namespace currency_visual;
  const int digits = rawValue(decimals);
  return std::visit(
      [&](const auto& v) -> FormattedAmount {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Default>) {
          return twoFontAmount(currencify(value, digits), mfFont(MFFont::robotoCondensedRegular, v.fontSize),
                               mfFont(MFFont::robotoCondensedLight, v.fontSize));
        } else if constexpr (std::is_same_v<V, VariableFontSize>) {
          return twoFontAmount(currencify(value, digits), mfFont(MFFont::robotoCondensedRegular, v.preDecimalFontSize),
                               mfFont(MFFont::robotoCondensedLight, v.postDecimalFontSize));
        } else if constexpr (std::is_same_v<V, BoldCurrencyRepresentation>) {
          return twoFontAmount(currencify(value, digits), mfFont(MFFont::robotoCondensedBold, v.preDecimalFontSize),
                               mfFont(MFFont::robotoCondensedRegular, v.postDecimalFontSize));
        } else if constexpr (std::is_same_v<V, DefaultWithIndianNumberingSystem>) {
          return twoFontAmount(toIndianNumberingSystemRepresentation(value, 2),
                               mfFont(MFFont::robotoCondensedRegular, v.fontSize),
                               mfFont(MFFont::robotoCondensedLight, v.fontSize));
        } else {
          return twoFontAmount(currencify(value, digits), v.preDecimalFont, v.postDecimalFont);
        }
      },
      visual);
}

FormattedAmount toFormattedRepresentationWithoutRupee(double value, CurrencyDecimalRepresentationType decimals,
                                                      ZMFontSizes fontSize) {
  std::optional<std::string> text;
  if (!std::isnan(value)) {
    text = numberFormatter().with([&](NumberFormatter& f) {
      f.setNumberStyle(NumberFormatter::Style::none);
      f.setLocale(foundation::Locale::current());
      setDigits(f, rawValue(decimals), RoundingMode::halfEven);
      return f.string(value);
    });
  }
  return twoFontAmount(std::move(text), Font::mf(MFFont::robotoCondensedRegular, fontSize),
                       Font::mf(MFFont::robotoCondensedLight, fontSize));
}

FormattedAmount renderVariableFontPercentage(double value, CurrencyDecimalRepresentationType /*decimals*/,
                                             const Font& preDecimalFont, const Font& postDecimalFont) {
  return twoFontAmount(toPercentRepresentation(value, PercentageRepresentationType::twoDigitFraction), preDecimalFont,
                       postDecimalFont);
}

double rounded(double value, int toPlaces) {
  const double power = std::pow(10.0, toPlaces);
  return std::round(value * power) / power;
}

bool isDivisibleBy(double value, double divisor) {
  if (divisor == 0) {
    return false;
  }
  const double quotient = value / divisor;
  if (!std::isfinite(quotient) || std::abs(quotient) >= 9.2e18) {
    return false;
  }
  return quotient - std::trunc(quotient) == 0;
}

double calculateSimpleInterest(double principal, double percentage, double timeFrameInMonths) {
  return ((principal * (percentage / 100)) * timeFrameInMonths) / 12;
}

double calculateCompoundInterest(double principal, double percentage, double timeFrameInMonths) {
  return principal * (std::pow(1 + percentage / 100, timeFrameInMonths / 12) - 1);
}

double sipCalculator(double instalment, double percentage, double timeFrameInMonths) {
  const double i = percentage / 100 / 12;
  return instalment * (std::pow(1 + i, timeFrameInMonths) - 1) / i * (1 + i);
}

} // namespace number_format

namespace decimal_ext {

double doubleValue(const foundation::Decimal& value) {
  return value.toDouble();
}

bool isWholeNumber(const foundation::Decimal& value) {
  if (value.isZero()) {
    return true;
  }
  if (value.isNaN()) {
    return false;
  }
  return value == value.rounded(0, RoundingMode::halfUp);
}

bool isMultipleOf(const foundation::Decimal& value, const foundation::Decimal& divisor) {
  if (divisor.isZero() || divisor.isNaN()) {
    return false;
  }
  return isWholeNumber(value / divisor);
}

} // namespace decimal_ext

} // namespace dazizo
