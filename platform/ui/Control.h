// Controls: enabled/selected/highlighted state and target-action for control events.
#pragma once

#include "platform/ui/View.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ui {

enum class ControlState : std::uint32_t { normal = 0, highlighted = 1, disabled = 2, selected = 4, focused = 8 };
constexpr ControlState operator|(ControlState a, ControlState b) {
  return static_cast<ControlState>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool hasState(ControlState set, ControlState s) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(s)) == static_cast<std::uint32_t>(s);
}

enum class ControlEvents : std::uint32_t {
  touchDown = 1u << 0,
  touchDownRepeat = 1u << 1,
  touchDragInside = 1u << 2,
  touchDragOutside = 1u << 3,
  touchDragEnter = 1u << 4,
  touchDragExit = 1u << 5,
  touchUpInside = 1u << 6,
  touchUpOutside = 1u << 7,
  touchCancel = 1u << 8,
  valueChanged = 1u << 12,
  primaryActionTriggered = 1u << 13,
  editingDidBegin = 1u << 16,
  editingChanged = 1u << 17,
  editingDidEnd = 1u << 18,
  editingDidEndOnExit = 1u << 19,
  allTouchEvents = 0x00000FFFu,
  allEditingEvents = 0x000F0000u,
  allEvents = 0xFFFFFFFFu
};
constexpr ControlEvents operator|(ControlEvents a, ControlEvents b) {
  return static_cast<ControlEvents>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool intersects(ControlEvents a, ControlEvents b) {
  return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}

enum class ContentHorizontalAlignment { center, left, right, fill, leading, trailing };
enum class ContentVerticalAlignment { center, top, bottom, fill };

class Control : public View {
public:
  using Action = std::function<void(Control&)>;

  Control();
  explicit Control(const Rect& frame);

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted);
  ControlState state() const;
  bool isTracking() const { return tracking_; }
  ContentHorizontalAlignment contentHorizontalAlignment = ContentHorizontalAlignment::center;
  ContentVerticalAlignment contentVerticalAlignment = ContentVerticalAlignment::center;

  /// Adds an action for the events. `target` is an identity for removeTarget (it is not kept alive; it may be
  /// null); `actionName` names the action for inspection. Actions run in the order they were added.
  void addTarget(const void* target, Action action, ControlEvents events, std::string actionName = {});
  /// A member function of a target held weakly: dropped silently once the target is gone.
  template <class T>
  void addTarget(const std::shared_ptr<T>& target, void (T::*action)(Control&), ControlEvents events,
                 std::string actionName = {}) {
    std::weak_ptr<T> weak = target;
    addTarget(
        target.get(),
        [weak, action](Control& c) {
          if (auto t = weak.lock()) {
            ((*t).*action)(c);
          }
        },
        events, std::move(actionName));
  }
  /// A closure without a target (removeTarget(nullptr, ...) removes it).
  void addAction(Action action, ControlEvents events, std::string actionName = {}) {
    addTarget(nullptr, std::move(action), events, std::move(actionName));
  }
  /// Removes the target's actions for the events; a null target removes every action for them.
  void removeTarget(const void* target, ControlEvents events = ControlEvents::allEvents);
  /// Distinct targets (null for closures), in the order added.
  std::vector<const void*> allTargets() const;
  /// Names of the target's actions for one event.
  std::vector<std::string> actions(const void* target, ControlEvents event) const;
  ControlEvents allControlEvents() const;

  /// Runs the actions registered for any of the events.
  void sendActions(ControlEvents events);

  /// Test helper: a finger down and up inside the control, as the touch system would report it
  /// (touchDown, highlight, touchUpInside, primaryActionTriggered for controls that trigger on tap).
  /// Does nothing when the control is disabled, hidden or not interactive.
  void simulateTap();

  // Tracking, from touches delivered to the control.
  virtual bool beginTracking(const Touch& touch);
  virtual bool continueTracking(const Touch& touch);
  virtual void endTracking(const Touch* touch);
  virtual void cancelTracking();

  void touchesBegan(const TouchSet& touches) override;
  void touchesMoved(const TouchSet& touches) override;
  void touchesEnded(const TouchSet& touches) override;
  void touchesCancelled(const TouchSet& touches) override;

protected:
  /// Sent after touchUpInside by a tap (buttons); the value controls send it with valueChanged instead.
  virtual bool sendsPrimaryActionOnTap() const { return false; }
  /// Called when enabled, selected or highlighted changed.
  virtual void stateDidChange() {}

private:
  struct Entry {
    const void* target;
    Action action;
    ControlEvents events;
    std::string name;
    std::uint64_t id;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  bool touchInside_ = false;
};

} // namespace ui
