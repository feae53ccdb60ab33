#include "Dazizo/Labels/CountingLabel.h"

#include "Dazizo/Formatting/NumberFormatting.h"
#include "platform/foundation/Check.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace dazizo {

namespace {
constexpr double kTickInterval = 0.01;
constexpr double kConvenienceDuration = 2.0;

double secondsNow() {
  return std::chrono::duration<double>(foundation::Clock::current().now()).count();
}

/// Whole digits with the fraction dropped towards zero; a value that is not finite or lies beyond 64-bit whole
/// numbers shows as its nearest bound (0 for not a number) instead of an undefined conversion.
std::string wholeNumberText(double value) {
  if (std::isnan(value)) {
    return "0";
  }
  constexpr double lowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
  constexpr double beyond = -lowest;
  if (value >= beyond) {
    return std::to_string(std::numeric_limits<std::int64_t>::max());
  }
  if (value < lowest) {
    return std::to_string(std::numeric_limits<std::int64_t>::min());
  }
  return std::to_string(static_cast<std::int64_t>(value));
}
} // namespace

void CountingLabel::count(double fromValue, double to, double withDuration, AnimationType andAnimationType,
                          CountingType andCountingType, CountingLabelType textType) {
  DUDUV_DCHECK_MAIN_THREAD();
  start_ = fromValue;
  end_ = to;
  duration_ = withDuration;
  countingType_ = andCountingType;
  animationType_ = andAnimationType;
  textType_ = textType;
  progress_ = 0;
  lastUpdate_ = secondsNow();
  killTimer();
  if (withDuration == 0) {
    updateText(to);
    return;
  }
  auto self = std::static_pointer_cast<CountingLabel>(sharedView());
  timer_ = foundation::Timer::scheduledTimer(kTickInterval, true, [self](foundation::Timer&) { self->updateValue(); });
}

void CountingLabel::countForPortfolioAmount(double fromInitialVal, double toValue) {
  countForPortfolioOrNavAmount(fromInitialVal, toValue, CountingLabelType::portfolioAmount);
}

void CountingLabel::countForNavValue(double fromInitialVal, double toValue) {
  countForPortfolioOrNavAmount(fromInitialVal, toValue, CountingLabelType::navValue);
}

void CountingLabel::countForPortfolioOrNavAmount(double fromInitialVal, double toValue, CountingLabelType textType) {
  count(fromInitialVal, toValue, kConvenienceDuration, AnimationType::easeIn, CountingType::float_, textType);
}

void CountingLabel::updateValue() {
  const double now = secondsNow();
  progress_ += now - lastUpdate_;
  lastUpdate_ = now;
  if (progress_ >= duration_) {
    killTimer();
    progress_ = duration_;
  }
  updateText(currentValue());
}

double CountingLabel::currentValue() const {
  if (progress_ >= duration_) {
    return end_;
  }
  return start_ + updateCounter(progress_ / duration_) * (end_ - start_);
}

double CountingLabel::updateCounter(double counterValue) const {
  switch (animationType_) {
  case AnimationType::linear:
    return counterValue;
  case AnimationType::easeIn:
    return std::pow(counterValue, counterVelocity_);
  case AnimationType::easeOut:
    return 1.0 - std::pow(1.0 - counterValue, counterVelocity_);
  }
  return counterValue;
}

void CountingLabel::killTimer() {
  if (timer_) {
    timer_->invalidate();
    timer_.reset();
  }
}

void CountingLabel::updateText(double value) {
  switch (textType_) {
  case CountingLabelType::normal:
    if (countingType_ == CountingType::int_) {
      setText(wholeNumberText(value));
    } else {
      char text[64];
      std::snprintf(text, sizeof text, "%.2f", value);
      setText(text);
    }
    break;
  case CountingLabelType::navValue:
  case CountingLabelType::portfolioAmount:
    if (countingType_ == CountingType::float_) {
      const auto decimals = textType_ == CountingLabelType::navValue ? CurrencyDecimalRepresentationType::nav
                                                                     : CurrencyDecimalRepresentationType::default_;
      setAttributedText(number_format::toFormattedCurrencyRepresentation(
                            value, currency_visual::VariableFontSize{ZMFontSizes::fontSize30, ZMFontSizes::fontSize20},
                            decimals)
                            .amountInAttributedString);
    }
    break;
  }
}

} // namespace dazizo
