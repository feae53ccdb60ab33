// Shared state of running animations: completion groups (transactions, view animation blocks) and the
// transaction stack.
#pragma once

#include "platform/ui/Animation.h"
#include "platform/ui/Layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::detail {

/// Counts the animations of a transaction or animation block; runs its completion once all have stopped and the
/// group was committed.
struct CompletionGroup {
  int pending = 0;
  bool committed = false;
  bool fired = false;
  bool allFinished = true;
  std::function<void(bool)> completion;

  void retain() { ++pending; }
  /// Runs the completion inline when this was the last animation of a committed group.
  void release(bool finished);
  /// Marks the group closed; with nothing pending, the completion runs on the main run loop's next turn.
  void commit();
};

/// Groups that an animation added now belongs to (open transactions and animation blocks).
std::vector<std::shared_ptr<CompletionGroup>> activeGroups();
void pushGroup(std::shared_ptr<CompletionGroup> group);
void popGroup();

/// A view or layer property changed inside a captured block: its value on screen before and its model value after.
struct CapturedChange {
  std::shared_ptr<Layer> layer;
  std::string keyPath;
  AnimationValue from;
  AnimationValue to;
};
/// Runs `block` as an animation block that adds no animations and returns the changes it made (property
/// animators animate them themselves).
std::vector<CapturedChange> captureChanges(const std::function<void()>& block);

/// Seconds an animation without its own duration takes now.
TimeInterval defaultAnimationDuration();
std::optional<MediaTimingFunction> defaultTimingFunction();

} // namespace ui::detail
