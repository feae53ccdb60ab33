#include "platform/avfoundation/Player.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>
#include <cmath>

namespace avfoundation {

using foundation::Clock;
using foundation::DispatchQueue;
using foundation::DispatchWorkItem;
using foundation::Nanos;

class TimeObserver {
public:
  Nanos interval;
  std::function<void(const Time&)> block;
  std::shared_ptr<DispatchWorkItem> tick;
};

namespace {

void cancel(std::shared_ptr<DispatchWorkItem>& work) {
  if (work) {
    work->cancel();
    work.reset();
  }
}

/// Runs `block` on the main queue after `delay` of clock time; cancelling the returned item drops it.
std::shared_ptr<DispatchWorkItem> after(Nanos delay, std::function<void()> block) {
  auto work = std::make_shared<DispatchWorkItem>(std::move(block));
  DispatchQueue::main()->asyncAfter(std::max(delay, Nanos::zero()), work);
  return work;
}

/// The key frame nearest `target` within [low, high], or `target` when none lies there.
Nanos snapToKeyFrame(Nanos target, Nanos low, Nanos high, Nanos keyFrameInterval) {
  if (keyFrameInterval <= Nanos::zero()) {
    return target;
  }
  const Nanos below = target - target % keyFrameInterval;
  const Nanos above = below == target ? target : below + keyFrameInterval;
  const bool belowFits = below >= low;
  const bool aboveFits = above <= high;
  if (belowFits && aboveFits) {
    return target - below <= above - target ? below : above;
  }
  return belowFits ? below : aboveFits ? above : target;
}

} // namespace

std::shared_ptr<Player> Player::make(std::shared_ptr<PlayerItem> item) {
  auto player = std::shared_ptr<Player>(new Player());
  player->item_ = std::move(item);
  return player;
}

Player::~Player() {
  cancel(endWork_);
  cancel(readyWork_);
  cancel(seekWork_);
  for (auto& o : observers_) {
    cancel(o->tick);
  }
}

PlayerTimeControlStatus Player::timeControlStatus() const {
  if (rate_ == 0) {
    return PlayerTimeControlStatus::paused;
  }
  return item_ && item_->isPlaybackLikelyToKeepUp() ? PlayerTimeControlStatus::playing
                                                    : PlayerTimeControlStatus::waitingToPlayAtSpecifiedRate;
}

Time Player::currentTime() const { return item_ ? item_->currentTime() : Time::zero(); }

void Player::setRate(float rate) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (rate == rate_) {
    return;
  }
  changeState([&] { rate_ = rate; }, false);
}

void Player::replaceCurrentItem(std::shared_ptr<PlayerItem> item) {
  DUDUV_DCHECK_MAIN_THREAD();
  finishPendingSeek(false);
  changeState([&] { item_ = std::move(item); }, true);
}

void Player::seek(const Time& time, std::function<void(bool)> completion) {
  seek(time, Time::positiveInfinity(), Time::positiveInfinity(), std::move(completion));
}

void Player::seek(const Time& time, const Time& toleranceBefore, const Time& toleranceAfter,
                  std::function<void(bool)> completion) {
  DUDUV_DCHECK_MAIN_THREAD();
  finishPendingSeek(false);
  const auto target = nanosFromTime(time);
  if (!item_ || !target) {
    if (completion) {
      DispatchQueue::main()->async([completion] { completion(false); });
    }
    return;
  }
  const auto& media = item_->media();
  const Nanos keyFrames = media ? nanosFromTime(media->keyFrameInterval).value_or(Nanos::zero()) : Nanos::zero();
  const Nanos before = nanosFromTime(toleranceBefore).value_or(Nanos::zero());
  const Nanos beyond = nanosFromTime(toleranceAfter).value_or(Nanos::zero());
  const Nanos low = before == Nanos::max() ? Nanos::min() : *target - before;
  const Nanos high = beyond == Nanos::max() ? Nanos::max() : *target + beyond;
  const Nanos landing = snapToKeyFrame(*target, low, high, keyFrames);

  changeState([&] { item_->setPosition(Clock::current().now(), landing); }, false);
  seekCompletion_ = std::move(completion);
  std::weak_ptr<Player> weak = weak_from_this();
  seekWork_ = std::make_shared<DispatchWorkItem>([weak] {
    if (auto self = weak.lock()) {
      self->seekWork_.reset();
      self->notifyObservers();
      self->finishPendingSeek(true);
    }
  });
  DispatchQueue::main()->async(seekWork_);
}

void Player::finishPendingSeek(bool finished) {
  cancel(seekWork_);
  if (auto completion = std::exchange(seekCompletion_, nullptr)) {
    if (finished) {
      completion(true);
    } else {
      DispatchQueue::main()->async([completion] { completion(false); });
    }
  }
}

TimeObserverToken Player::addPeriodicTimeObserver(const Time& interval, std::function<void(const Time&)> block) {
  DUDUV_DCHECK_MAIN_THREAD();
  auto observer = std::make_shared<TimeObserver>();
  observer->interval = std::max(nanosFromTime(interval).value_or(Nanos::zero()), Nanos(1'000'000)); // 1 ms at least
  observer->block = std::move(block);
  observers_.push_back(observer);
  if (isPlaying()) {
    scheduleTick(observer);
  }
  return observer;
}

void Player::removeTimeObserver(const TimeObserverToken& token) {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto it = std::find(observers_.begin(), observers_.end(), token);
  if (it != observers_.end()) {
    cancel((*it)->tick);
    observers_.erase(it);
  }
}

void Player::changeState(const std::function<void()>& change, bool jumped) {
  const Nanos now = Clock::current().now();
  const bool wasPlaying = isPlaying();
  if (item_) {
    item_->setAdvance(now, 0);
  }
  change();
  reschedule();
  if (jumped || wasPlaying != isPlaying()) {
    notifyObservers();
  }
}

void Player::reschedule() {
  cancel(endWork_);
  cancel(readyWork_);
  for (auto& o : observers_) {
    cancel(o->tick);
  }
  if (!item_) {
    return;
  }
  const Nanos now = Clock::current().now();
  std::weak_ptr<Player> weak = weak_from_this();
  const auto status = timeControlStatus();
  item_->setAdvance(now, status == PlayerTimeControlStatus::playing ? rate_ : 0);
  if (status == PlayerTimeControlStatus::waitingToPlayAtSpecifiedRate && item_->media()) {
    readyWork_ = after(item_->readyAt() - now, [weak] {
      if (auto self = weak.lock()) {
        self->readyWork_.reset();
        self->changeState([] {}, false);
      }
    });
  }
  if (status != PlayerTimeControlStatus::playing) {
    return;
  }
  if (rate_ > 0) {
    const Nanos left = item_->durationNanos() - item_->positionAt(now);
    endWork_ = after(Nanos(static_cast<Nanos::rep>(std::ceil(static_cast<double>(left.count()) / rate_))), [weak] {
      if (auto self = weak.lock()) {
        self->endWork_.reset();
        self->reachEnd();
      }
    });
  }
  for (auto& o : observers_) {
    scheduleTick(o);
  }
}

void Player::scheduleTick(const TimeObserverToken& observer) {
  if (!item_ || rate_ <= 0) {
    return;
  }
  const Nanos now = Clock::current().now();
  const Nanos position = item_->positionAt(now);
  const Nanos next = (position / observer->interval + 1) * observer->interval;
  if (next > item_->durationNanos()) {
    return; // the end stops playback, which observers hear
  }
  const auto delay = Nanos(static_cast<Nanos::rep>(std::ceil(static_cast<double>((next - position).count()) / rate_)));
  std::weak_ptr<Player> weakPlayer = weak_from_this();
  std::weak_ptr<TimeObserver> weakObserver = observer;
  observer->tick = after(delay, [weakPlayer, weakObserver] {
    auto self = weakPlayer.lock();
    auto o = weakObserver.lock();
    if (!self || !o) {
      return;
    }
    o->tick.reset();
    self->scheduleTick(o);
    o->block(self->currentTime());
  });
}

void Player::reachEnd() {
  auto item = item_;
  changeState(
      [&] {
        item->setPosition(Clock::current().now(), item->durationNanos());
        rate_ = 0;
      },
      false);
  foundation::NotificationCenter::defaultCenter().post(PlayerItem::didPlayToEndTimeNotification, item);
}

void Player::notifyObservers() {
  const auto observers = observers_; // a block may remove observers
  const Time now = currentTime();
  for (const auto& o : observers) {
    if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) {
      o->block(now);
    }
  }
}

} // namespace avfoundation
