// A styled label that counts from one number to another over a given time, about a hundred text updates a
// second, at an even pace or easing in or out; the text is a whole number, two decimals, or a rupee amount.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "platform/foundation/Timer.h"

#include <memory>

namespace dazizo {

/// How a value becomes text.
enum class CountingLabelType { navValue, portfolioAmount, normal };

class CountingLabel : public ZMLabel {
public:
  enum class AnimationType { linear, easeIn, easeOut };
  enum class CountingType { int_, float_ };

  CountingLabel(StyledCreation creation, const LabelStyleable& style) : ZMLabel(creation, style) {}
  CountingLabel(StyledCreation creation, const ui::AttributedString& element, const ui::Rect& frame)
      : ZMLabel(creation, element, frame) {}

  /// Counts from `fromValue` to `to` over `withDuration` seconds; a duration of 0 shows `to` at once. A count
  /// still running is stopped first. A running count keeps the label alive until it ends.
  void count(double fromValue, double to, double withDuration, AnimationType andAnimationType,
             CountingType andCountingType, CountingLabelType textType);
  /// Two seconds, easing in, as a rupee amount with two decimals.
  void countForPortfolioAmount(double fromInitialVal, double toValue);
  /// Two seconds, easing in, as a rupee amount with four decimals.
  void countForNavValue(double fromInitialVal, double toValue);
  void countForPortfolioOrNavAmount(double fromInitialVal, double toValue, CountingLabelType textType);

  /// The value the count has reached; the target once the count has ended.
  double currentValue() const;
  /// The share of the distance covered after the share `counterValue` (0...1) of the duration.
  double updateCounter(double counterValue) const;
  /// Stops the count; the text shown stays.
  void killTimer();
  /// Shows `value` according to the text type and counting type.
  void updateText(double value);
  /// One tick: the elapsed clock time moves the count on; the last tick shows the target and stops.
  void updateValue();

  /// The exponent of the easing curves.
  double counterVelocity() const { return counterVelocity_; }
  bool isCounting() const { return timer_ != nullptr; }

private:
  double counterVelocity_ = 3.0;
  double start_ = 0;
  double end_ = 0;
  std::shared_ptr<foundation::Timer> timer_;
  double progress_ = 0;
  double lastUpdate_ = 0;
  double duration_ = 0;
  CountingType countingType_ = CountingType::int_;
  AnimationType animationType_ = AnimationType::linear;
  CountingLabelType textType_ = CountingLabelType::normal;
};

} // namespace dazizo
