// A view property animator: view changes animated on the clock that can be paused, scrubbed, stopped and finished.
#pragma once

#include "platform/ui/Animation.h"
#include "platform/ui/ViewAnimation.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace foundation {
class Timer;
}

namespace ui {

enum class ViewAnimatingState { inactive, active, stopped };
enum class ViewAnimatingPosition { end, start, current };

/// Changes of frame, bounds, center, transform, alpha and background colour made in its animation blocks (as in
/// `View::animate`) show over `duration` on the clock; the model values change when the blocks run. Blocks run
/// when the animator first starts or pauses. It keeps itself alive while it runs.
class ViewPropertyAnimator : public std::enable_shared_from_this<ViewPropertyAnimator> {
public:
  /// A curve animator; `curve` is one of the curve options (ease in-out when none).
  static std::shared_ptr<ViewPropertyAnimator> make(double duration, AnimationOptions curve,
                                                    std::function<void()> animations = {});
  static std::shared_ptr<ViewPropertyAnimator> make(double duration, const MediaTimingFunction& curve,
                                                    std::function<void()> animations = {});
  /// A spring that settles within `duration`; damping ratio 1 does not overshoot.
  static std::shared_ptr<ViewPropertyAnimator> makeWithDamping(double duration, double dampingRatio,
                                                               std::function<void()> animations = {});
  /// Made, given its block and completion and started after `delay` in one call; the caller need not keep it.
  static std::shared_ptr<ViewPropertyAnimator>
  runningPropertyAnimator(double duration, double delay, AnimationOptions options, std::function<void()> animations,
                          std::function<void(ViewAnimatingPosition)> completion = {});

  ~ViewPropertyAnimator();
  ViewPropertyAnimator(const ViewPropertyAnimator&) = delete;
  ViewPropertyAnimator& operator=(const ViewPropertyAnimator&) = delete;

  double duration() const { return duration_; }
  ViewAnimatingState state() const { return state_; }
  bool isRunning() const { return running_; }
  /// Share of the duration done, 0...1 (the curve shapes the values, not this).
  Float fractionComplete() const;
  /// Moves a paused (or not yet started) animator to that point; ignored while running.
  void setFractionComplete(Float fraction);

  /// Runs at once when the animator is already active (the change covers the rest of its time).
  void addAnimations(std::function<void()> animations);
  /// Called with the position the animator ended at, in the order added.
  void addCompletion(std::function<void(ViewAnimatingPosition)> completion);

  void startAnimation();
  void startAnimation(double delay);
  void pauseAnimation();
  /// Ends the animations where they are shown now. Without finishing, the animator goes inactive at once and
  /// no completion runs; otherwise it waits stopped for `finishAnimation`.
  void stopAnimation(bool withoutFinishing);
  /// For a stopped animator: the model values become the end, start or current values and the completions run.
  void finishAnimation(ViewAnimatingPosition position);

private:
  ViewPropertyAnimator(double duration, std::optional<MediaTimingFunction> curve, std::optional<double> damping);
  struct Track;
  struct Timeline;
  void activate();
  void runBlock(const std::function<void()>& block);
  void scheduleEnd();
  void removeTracks(bool keepShownValues);
  void complete(ViewAnimatingPosition position);

  double duration_;
  ViewAnimatingState state_ = ViewAnimatingState::inactive;
  bool running_ = false;
  std::shared_ptr<Timeline> timeline_;
  std::vector<std::shared_ptr<Track>> tracks_;
  std::vector<std::function<void()>> pendingBlocks_;
  std::vector<std::function<void(ViewAnimatingPosition)>> completions_;
  std::shared_ptr<foundation::Timer> endTimer_;
  std::shared_ptr<ViewPropertyAnimator> selfWhileRunning_;
};

} // namespace ui
