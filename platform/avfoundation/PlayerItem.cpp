#include "platform/avfoundation/PlayerItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace avfoundation {

using foundation::Clock;
using foundation::Nanos;

Time timeFromNanos(Nanos nanos) { return Time::make(nanos.count(), 1'000'000'000); }

std::optional<Nanos> nanosFromTime(const Time& time) {
  if (time.kind == Time::Kind::positiveInfinity) {
    return Nanos::max();
  }
  if (!time.isNumeric()) {
    return std::nullopt;
  }
  const double ns = std::round(static_cast<double>(time.value) * 1e9 / time.timescale);
  if (ns >= static_cast<double>(std::numeric_limits<Nanos::rep>::max())) {
    return Nanos::max();
  }
  return Nanos(static_cast<Nanos::rep>(ns));
}

std::shared_ptr<PlayerItem> PlayerItem::make(foundation::URL url) { return std::make_shared<PlayerItem>(std::move(url)); }

PlayerItem::PlayerItem(foundation::URL url) : url_(std::move(url)), info_(MediaRegistry::info(url_.absoluteString())) {
  const Nanos now = Clock::current().now();
  anchorClock_ = now;
  readyAt_ = now + (info_ ? foundation::toNanos(std::max(0.0, info_->startupDelay)) : Nanos::zero());
}

Time PlayerItem::duration() const {
  return info_ && info_->duration.isNumeric() ? timeFromNanos(durationNanos()) : Time::indefinite();
}

Nanos PlayerItem::durationNanos() const {
  if (!info_) {
    return Nanos::zero();
  }
  return std::max(Nanos::zero(), nanosFromTime(info_->duration).value_or(Nanos::zero()));
}

Time PlayerItem::currentTime() const { return timeFromNanos(positionAt(Clock::current().now())); }

bool PlayerItem::isPlaybackLikelyToKeepUp() const { return info_ && Clock::current().now() >= readyAt_; }

Nanos PlayerItem::positionAt(Nanos now) const {
  auto position = anchorPosition_;
  if (rate_ != 0) {
    position += Nanos(static_cast<Nanos::rep>(std::llround(static_cast<double>((now - anchorClock_).count()) * rate_)));
  }
  return std::clamp(position, Nanos::zero(), durationNanos());
}

void PlayerItem::setAdvance(Nanos now, double rate) {
  anchorPosition_ = positionAt(now);
  anchorClock_ = now;
  rate_ = rate;
}

void PlayerItem::setPosition(Nanos now, Nanos position) {
  anchorClock_ = now;
  anchorPosition_ = std::clamp(position, Nanos::zero(), durationNanos());
}

} // namespace avfoundation
