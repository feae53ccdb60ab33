// The media player on the foundation clock: one current item, rate, play and pause, mute, seeks with tolerances,
// periodic time observers, and the end-of-item notice.
#pragma once

#include "platform/avfoundation/PlayerItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace foundation {
class DispatchWorkItem;
}

namespace avfoundation {

enum class PlayerTimeControlStatus { paused, waitingToPlayAtSpecifiedRate, playing };

/// What `addPeriodicTimeObserver` returns; give it back to `removeTimeObserver`.
class TimeObserver;
using TimeObserverToken = std::shared_ptr<TimeObserver>;

/// Playback advances the current item's time on `foundation::Clock::current()` while the status is playing: the
/// rate is not zero and the item is likely to keep up (otherwise the player waits). At the item's end the player
/// pauses and the item's `didPlayToEndTimeNotification` is posted once, with that item as object. Main thread only.
class Player : public std::enable_shared_from_this<Player> {
public:
  static std::shared_ptr<Player> make(std::shared_ptr<PlayerItem> item = nullptr);
  static std::shared_ptr<Player> make(const foundation::URL& url) { return make(PlayerItem::make(url)); }
  ~Player();

  const std::shared_ptr<PlayerItem>& currentItem() const { return item_; }
  /// A pending seek completes unfinished; observers hear the jump.
  void replaceCurrentItem(std::shared_ptr<PlayerItem> item);

  void play() { setRate(1); }
  void pause() { setRate(0); }
  float rate() const { return rate_; }
  void setRate(float rate);
  PlayerTimeControlStatus timeControlStatus() const;

  bool isMuted() const { return muted_; }
  void setMuted(bool muted) { muted_ = muted; }
  float volume = 1;

  /// The current item's time; zero without an item.
  Time currentTime() const;

  /// Seeks with the default (unlimited) tolerance: to the nearest key frame.
  void seek(const Time& time, std::function<void(bool finished)> completion = {});
  /// Moves the current time at once to `time`, or to the nearest key frame within [time - before, time + after],
  /// clamped to the item. The completion runs on a later turn of the main queue: true, or false when another seek
  /// or a new item came first, or there is no item to seek in.
  void seek(const Time& time, const Time& toleranceBefore, const Time& toleranceAfter,
            std::function<void(bool finished)> completion = {});

  /// `block(currentTime)` runs on the main queue at every multiple of `interval` of item time while playing, and
  /// once whenever playback starts or stops and whenever the time jumps (seek, new item).
  TimeObserverToken addPeriodicTimeObserver(const Time& interval, std::function<void(const Time&)> block);
  void removeTimeObserver(const TimeObserverToken& token);

private:
  Player() = default;

  /// Holds the item's position at the old state, runs `change`, then lets the item advance per the new state and
  /// schedules what comes next; observers hear a start, stop or jump.
  void changeState(const std::function<void()>& change, bool jumped);
  void reschedule();
  void scheduleTick(const TimeObserverToken& observer);
  void reachEnd();
  void notifyObservers();
  void finishPendingSeek(bool finished);
  bool isPlaying() const { return timeControlStatus() == PlayerTimeControlStatus::playing; }

  std::shared_ptr<PlayerItem> item_;
  float rate_ = 0;
  bool muted_ = false;
  std::vector<TimeObserverToken> observers_;
  std::shared_ptr<foundation::DispatchWorkItem> endWork_;
  std::shared_ptr<foundation::DispatchWorkItem> readyWork_;
  std::shared_ptr<foundation::DispatchWorkItem> seekWork_;
  std::function<void(bool)> seekCompletion_;
};

} // namespace avfoundation
