// Writes numbers as locale text (decimal, currency, percent, ordinal) and reads such text back, on ICU.
#pragma once

#include "platform/foundation/Decimal.h"
#include "platform/foundation/Locale.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

/// Settings left unset follow the style and locale (for example two fraction digits for rupees); settings that
/// were set stay in force whatever the order, also across a change of style or locale. The ICU formatter is
/// built on first use and rebuilt only after a setting changes. Safe to use from several threads.
class NumberFormatter {
public:
  enum class Style {
    none,     ///< integer digits only, no grouping: 1234.5 -> "1234" (half-even)
    decimal,  ///< grouping and up to three fraction digits: "12,34,567.891" in en_IN
    currency, ///< the locale's currency: "₹12,34,567.89"
    percent,  ///< times 100 with the percent sign: 0.25 -> "25%"
    ordinal,  ///< "1st", "22nd"
  };

  NumberFormatter();
  ~NumberFormatter();
  NumberFormatter(const NumberFormatter& other);
  NumberFormatter& operator=(const NumberFormatter& other);

  Style numberStyle() const { return style_; }
  void setNumberStyle(Style style);
  /// The device locale unless set.
  const Locale& locale() const { return locale_; }
  void setLocale(Locale locale);

  bool usesGroupingSeparator() const;
  void setUsesGroupingSeparator(bool uses);
  /// The symbol written for the currency; may be set to any text, the empty one included.
  std::string currencySymbol() const;
  void setCurrencySymbol(std::optional<std::string> symbol);
  /// ISO 4217 code, the locale's unless set ("INR" for en_IN).
  std::string currencyCode() const;
  void setCurrencyCode(std::optional<std::string> code);

  int minimumFractionDigits() const;
  void setMinimumFractionDigits(int digits);
  int maximumFractionDigits() const;
  void setMaximumFractionDigits(int digits);
  int minimumIntegerDigits() const;
  void setMinimumIntegerDigits(int digits);
  int maximumIntegerDigits() const;
  void setMaximumIntegerDigits(int digits);
  /// Half-even unless set.
  RoundingMode roundingMode() const;
  void setRoundingMode(RoundingMode mode);
  /// Text before a positive / negative number ("₹" / "-₹" for en_IN currency); replaceable.
  std::string positivePrefix() const;
  void setPositivePrefix(std::optional<std::string> prefix);
  std::string negativePrefix() const;
  void setNegativePrefix(std::optional<std::string> prefix);

  /// The formatted text; absent when ICU cannot format. A double is written from its shortest decimal form,
  /// so 0.135 rounds as the tie it looks like.
  std::optional<std::string> string(double value) const;
  std::optional<std::string> string(const Decimal& value) const;
  /// The number a whole text names in this formatter's format; absent for anything else, left-over text
  /// included, for not-a-number or infinity, and beyond `Decimal`'s range (about 10^165).
  std::optional<double> number(std::string_view text) const;
  /// As `number`, without passing through a double.
  std::optional<Decimal> decimalNumber(std::string_view text) const;

private:
  struct Impl;
  struct Settings {
    std::optional<bool> grouping;
    std::optional<std::string> currencySymbol;
    std::optional<std::string> currencyCode;
    std::optional<int> minFraction, maxFraction, minInteger, maxInteger;
    std::optional<RoundingMode> rounding;
    std::optional<std::string> positivePrefix, negativePrefix;
  };
  template <class F>
  auto withFormat(F&& f) const;
  void changed();

  Style style_ = Style::none;
  Locale locale_;
  Settings settings_;
  std::unique_ptr<Impl> impl_;
};

} // namespace foundation
