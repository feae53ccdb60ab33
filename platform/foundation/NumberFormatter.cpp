#include "platform/foundation/NumberFormatter.h"

#include "platform/foundation/internal/Icu.h"

#include <unicode/curramt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>
#include <unicode/ucurr.h>

#include <cmath>
#include <mutex>

namespace foundation {

using namespace icu_glue;

namespace {

icu::DecimalFormat::ERoundingMode toIcu(RoundingMode mode) {
  switch (mode) {
  case RoundingMode::ceiling:
    return icu::DecimalFormat::kRoundCeiling;
  case RoundingMode::floor:
    return icu::DecimalFormat::kRoundFloor;
  case RoundingMode::down:
    return icu::DecimalFormat::kRoundDown;
  case RoundingMode::up:
    return icu::DecimalFormat::kRoundUp;
  case RoundingMode::halfEven:
    return icu::DecimalFormat::kRoundHalfEven;
  case RoundingMode::halfDown:
    return icu::DecimalFormat::kRoundHalfDown;
  case RoundingMode::halfUp:
    return icu::DecimalFormat::kRoundHalfUp;
  }
  return icu::DecimalFormat::kRoundHalfEven;
}

int clampDigits(int digits) {
  return digits < 0 ? 0 : (digits > 999 ? 999 : digits);
}

} // namespace

struct NumberFormatter::Impl {
  std::mutex mutex;
  std::unique_ptr<icu::NumberFormat> format; // null until built, or when the locale gives none

  icu::NumberFormat* get(const NumberFormatter& owner) {
    if (!format) {
      format = build(owner);
    }
    return format.get();
  }

  static std::unique_ptr<icu::NumberFormat> build(const NumberFormatter& owner) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu_glue::toIcu(owner.locale_);
    const Settings& s = owner.settings_;
    if (owner.style_ == Style::ordinal) {
      auto rbnf = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_ORDINAL, locale, status);
      return U_SUCCESS(status) ? std::move(rbnf) : nullptr;
    }
    UNumberFormatStyle style = UNUM_DECIMAL;
    if (owner.style_ == Style::currency) {
      style = UNUM_CURRENCY;
    } else if (owner.style_ == Style::percent) {
      style = UNUM_PERCENT;
    }
    std::unique_ptr<icu::NumberFormat> nf(icu::NumberFormat::createInstance(locale, style, status));
    auto* df = dynamic_cast<icu::DecimalFormat*>(nf.get());
    if (U_FAILURE(status) || df == nullptr) {
      return nullptr;
    }
    if (owner.style_ == Style::none) {
      df->setGroupingUsed(false);
      df->setMinimumFractionDigits(0);
      df->setMaximumFractionDigits(0);
    }
    if (s.currencyCode) {
      icu::UnicodeString code = toUnicode(*s.currencyCode);
      if (code.length() != 3) {
        return nullptr;
      }
      df->setCurrency(code.getTerminatedBuffer(), status);
      if (U_FAILURE(status)) {
        return nullptr;
      }
    }
    if (s.currencySymbol) {
      icu::DecimalFormatSymbols symbols(*df->getDecimalFormatSymbols());
      symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, toUnicode(*s.currencySymbol));
      df->setDecimalFormatSymbols(symbols);
    }
    df->setRoundingMode(toIcu(s.rounding.value_or(RoundingMode::halfEven)));
    if (s.grouping) {
      df->setGroupingUsed(*s.grouping);
    }
    if (s.minInteger) {
      df->setMinimumIntegerDigits(*s.minInteger);
    }
    if (s.maxInteger) {
      df->setMaximumIntegerDigits(*s.maxInteger);
    }
    if (s.minFraction) {
      df->setMinimumFractionDigits(*s.minFraction);
    }
    if (s.maxFraction) {
      df->setMaximumFractionDigits(*s.maxFraction);
    }
    if (s.positivePrefix) {
      df->setPositivePrefix(toUnicode(*s.positivePrefix));
    }
    if (s.negativePrefix) {
      df->setNegativePrefix(toUnicode(*s.negativePrefix));
    }
    return nf;
  }
};

template <class F>
auto NumberFormatter::withFormat(F&& f) const {
  std::lock_guard lock(impl_->mutex);
  return f(impl_->get(*this));
}

NumberFormatter::NumberFormatter() : locale_(Locale::current()), impl_(std::make_unique<Impl>()) {}
NumberFormatter::~NumberFormatter() = default;

NumberFormatter::NumberFormatter(const NumberFormatter& other)
    : style_(other.style_), locale_(other.locale_), settings_(other.settings_), impl_(std::make_unique<Impl>()) {}

NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other) {
  if (this != &other) {
    style_ = other.style_;
    locale_ = other.locale_;
    settings_ = other.settings_;
    changed();
  }
  return *this;
}

void NumberFormatter::changed() {
  std::lock_guard lock(impl_->mutex);
  impl_->format.reset();
}

void NumberFormatter::setNumberStyle(Style style) {
  style_ = style;
  changed();
}

void NumberFormatter::setLocale(Locale locale) {
  locale_ = std::move(locale);
  changed();
}

bool NumberFormatter::usesGroupingSeparator() const {
  return withFormat([](icu::NumberFormat* f) { return f != nullptr && f->isGroupingUsed(); });
}

void NumberFormatter::setUsesGroupingSeparator(bool uses) {
  settings_.grouping = uses;
  changed();
}

std::string NumberFormatter::currencySymbol() const {
  return withFormat([](icu::NumberFormat* f) -> std::string {
    auto* df = dynamic_cast<icu::DecimalFormat*>(f);
    if (df == nullptr) {
      return {};
    }
    return toUtf8(df->getDecimalFormatSymbols()->getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
  });
}

void NumberFormatter::setCurrencySymbol(std::optional<std::string> symbol) {
  settings_.currencySymbol = std::move(symbol);
  changed();
}

std::string NumberFormatter::currencyCode() const {
  return withFormat([](icu::NumberFormat* f) -> std::string {
    if (f == nullptr) {
      return {};
    }
    return toUtf8(icu::UnicodeString(f->getCurrency()));
  });
}

void NumberFormatter::setCurrencyCode(std::optional<std::string> code) {
  settings_.currencyCode = std::move(code);
  changed();
}

int NumberFormatter::minimumFractionDigits() const {
  return withFormat([](icu::NumberFormat* f) { return f ? f->getMinimumFractionDigits() : 0; });
}
void NumberFormatter::setMinimumFractionDigits(int digits) {
  settings_.minFraction = clampDigits(digits);
  changed();
}
int NumberFormatter::maximumFractionDigits() const {
  return withFormat([](icu::NumberFormat* f) { return f ? f->getMaximumFractionDigits() : 0; });
}
void NumberFormatter::setMaximumFractionDigits(int digits) {
  settings_.maxFraction = clampDigits(digits);
  changed();
}
int NumberFormatter::minimumIntegerDigits() const {
  return withFormat([](icu::NumberFormat* f) { return f ? f->getMinimumIntegerDigits() : 0; });
}
void NumberFormatter::setMinimumIntegerDigits(int digits) {
  settings_.minInteger = clampDigits(digits);
  changed();
}
int NumberFormatter::maximumIntegerDigits() const {
  return withFormat([](icu::NumberFormat* f) { return f ? f->getMaximumIntegerDigits() : 0; });
}
void NumberFormatter::setMaximumIntegerDigits(int digits) {
  settings_.maxInteger = clampDigits(digits);
  changed();
}

RoundingMode NumberFormatter::roundingMode() const {
  return settings_.rounding.value_or(RoundingMode::halfEven);
}

void NumberFormatter::setRoundingMode(RoundingMode mode) {
  settings_.rounding = mode;
  changed();
}

std::string NumberFormatter::positivePrefix() const {
  return withFormat([](icu::NumberFormat* f) -> std::string {
    icu::UnicodeString out;
    if (auto* df = dynamic_cast<icu::DecimalFormat*>(f)) {
      df->getPositivePrefix(out);
    }
    return toUtf8(out);
  });
}

void NumberFormatter::setPositivePrefix(std::optional<std::string> prefix) {
  settings_.positivePrefix = std::move(prefix);
  changed();
}

std::string NumberFormatter::negativePrefix() const {
  return withFormat([](icu::NumberFormat* f) -> std::string {
    icu::UnicodeString out;
    if (auto* df = dynamic_cast<icu::DecimalFormat*>(f)) {
      df->getNegativePrefix(out);
    }
    return toUtf8(out);
  });
}

void NumberFormatter::setNegativePrefix(std::optional<std::string> prefix) {
  settings_.negativePrefix = std::move(prefix);
  changed();
}

std::optional<std::string> NumberFormatter::string(double value) const {
  return withFormat([value](icu::NumberFormat* f) -> std::optional<std::string> {
    if (f == nullptr) {
      return std::nullopt;
    }
    icu::UnicodeString out;
    icu::FieldPosition pos(icu::FieldPosition::DONT_CARE);
    UErrorCode status = U_ZERO_ERROR;
    f->format(value, out, pos, status);
    if (U_FAILURE(status)) {
      return std::nullopt;
    }
    return toUtf8(out);
  });
}

std::optional<std::string> NumberFormatter::string(const Decimal& value) const {
  if (value.isNaN()) {
    return string(std::nan(""));
  }
  const std::string digits = value.toString();
  return withFormat([&digits](icu::NumberFormat* f) -> std::optional<std::string> {
    if (f == nullptr) {
      return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Formattable number(icu::StringPiece(digits.data(), static_cast<std::int32_t>(digits.size())), status);
    icu::UnicodeString out;
    icu::FieldPosition pos(icu::FieldPosition::DONT_CARE);
    f->format(number, out, pos, status);
    if (U_FAILURE(status)) {
      return std::nullopt;
    }
    return toUtf8(out);
  });
}

std::optional<Decimal> NumberFormatter::decimalNumber(std::string_view text) const {
  if (text.empty()) {
    return std::nullopt;
  }
  const icu::UnicodeString u = toUnicode(text);
  return withFormat([&u](icu::NumberFormat* f) -> std::optional<Decimal> {
    if (f == nullptr) {
      return std::nullopt;
    }
    icu::Formattable result;
    icu::ParsePosition pos(0);
    f->parse(u, result, pos);
    if (pos.getErrorIndex() >= 0 || pos.getIndex() != u.length()) {
      return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::StringPiece digits = result.getDecimalNumber(status);
    if (U_FAILURE(status)) {
      return std::nullopt;
    }
    return Decimal::parse(std::string_view(digits.data(), static_cast<std::size_t>(digits.size())));
  });
}

std::optional<double> NumberFormatter::number(std::string_view text) const {
  const auto d = decimalNumber(text);
  if (!d) {
    return std::nullopt;
  }
  return d->toDouble();
}

} // namespace foundation
