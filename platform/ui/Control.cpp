#include "platform/ui/Control.h"

#include "platform/ui/Touch.h"

#include <algorithm>

namespace ui {

namespace {
// A finger may wander this far outside before the control counts it as outside.
constexpr Float kTrackingSlop = 70;
} // namespace

Control::Control() : Control(Rect::zero()) {}

Control::Control(const Rect& frame) : View(frame) {}

void Control::setEnabled(bool enabled) {
  if (enabled_ != enabled) {
    enabled_ = enabled;
    stateDidChange();
  }
}

void Control::setSelected(bool selected) {
  if (selected_ != selected) {
    selected_ = selected;
    stateDidChange();
  }
}

void Control::setHighlighted(bool highlighted) {
  if (highlighted_ != highlighted) {
    highlighted_ = highlighted;
    stateDidChange();
  }
}

ControlState Control::state() const {
  auto s = static_cast<std::uint32_t>(ControlState::normal);
  if (highlighted_) {
    s |= static_cast<std::uint32_t>(ControlState::highlighted);
  }
  if (!enabled_) {
    s |= static_cast<std::uint32_t>(ControlState::disabled);
  }
  if (selected_) {
    s |= static_cast<std::uint32_t>(ControlState::selected);
  }
  return static_cast<ControlState>(s);
}

void Control::addTarget(const void* target, Action action, ControlEvents events, std::string actionName) {
  if (!action) {
    return;
  }
  entries_.push_back({target, std::move(action), events, std::move(actionName), nextId_++});
}

void Control::removeTarget(const void* target, ControlEvents events) {
  const auto mask = static_cast<std::uint32_t>(events);
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (target == nullptr || it->target == target) {
      const auto left = static_cast<std::uint32_t>(it->events) & ~mask;
      if (left == 0) {
        it = entries_.erase(it);
        continue;
      }
      it->events = static_cast<ControlEvents>(left);
    }
    ++it;
  }
}

std::vector<const void*> Control::allTargets() const {
  std::vector<const void*> out;
  for (const auto& e : entries_) {
    if (std::find(out.begin(), out.end(), e.target) == out.end()) {
      out.push_back(e.target);
    }
  }
  return out;
}

std::vector<std::string> Control::actions(const void* target, ControlEvents event) const {
  std::vector<std::string> out;
  for (const auto& e : entries_) {
    if (e.target == target && intersects(e.events, event)) {
      out.push_back(e.name);
    }
  }
  return out;
}

ControlEvents Control::allControlEvents() const {
  std::uint32_t all = 0;
  for (const auto& e : entries_) {
    all |= static_cast<std::uint32_t>(e.events);
  }
  return static_cast<ControlEvents>(all);
}

void Control::sendActions(ControlEvents events) {
  const auto keep = weak_from_this().lock();
  // Actions added or removed by an action take effect from the next send.
  const auto snapshot = entries_;
  for (const auto& e : snapshot) {
    if (!intersects(e.events, events)) {
      continue;
    }
    const bool stillThere = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
    if (stillThere) {
      e.action(*this);
    }
  }
}

void Control::simulateTap() {
  if (!enabled_ || isHidden() || !isUserInteractionEnabled) {
    return;
  }
  sendActions(ControlEvents::touchDown);
  setHighlighted(true);
  setHighlighted(false);
  sendActions(ControlEvents::touchUpInside);
  if (sendsPrimaryActionOnTap()) {
    sendActions(ControlEvents::primaryActionTriggered);
  }
}

bool Control::beginTracking(const Touch&) {
  return true;
}
bool Control::continueTracking(const Touch&) {
  return true;
}
void Control::endTracking(const Touch*) {}
void Control::cancelTracking() {}

void Control::touchesBegan(const TouchSet& touches) {
  if (touches.empty() || !enabled_) {
    return;
  }
  const Touch& t = *touches.front();
  touchInside_ = true;
  tracking_ = beginTracking(t);
  setHighlighted(true);
  sendActions(t.tapCount > 1 ? ControlEvents::touchDown | ControlEvents::touchDownRepeat : ControlEvents::touchDown);
}

void Control::touchesMoved(const TouchSet& touches) {
  if (touches.empty() || !enabled_) {
    return;
  }
  const Touch& t = *touches.front();
  const bool inside = bounds().insetBy(-kTrackingSlop, -kTrackingSlop).contains(t.location(this));
  if (inside != touchInside_) {
    sendActions(inside ? ControlEvents::touchDragEnter : ControlEvents::touchDragExit);
  }
  touchInside_ = inside;
  setHighlighted(inside);
  sendActions(inside ? ControlEvents::touchDragInside : ControlEvents::touchDragOutside);
  if (tracking_) {
    tracking_ = continueTracking(t);
  }
}

void Control::touchesEnded(const TouchSet& touches) {
  if (touches.empty() || !enabled_) {
    return;
  }
  const Touch& t = *touches.front();
  const bool inside = bounds().insetBy(-kTrackingSlop, -kTrackingSlop).contains(t.location(this));
  if (tracking_) {
    endTracking(&t);
  }
  tracking_ = false;
  setHighlighted(false);
  if (inside) {
    sendActions(ControlEvents::touchUpInside);
    if (sendsPrimaryActionOnTap()) {
      sendActions(ControlEvents::primaryActionTriggered);
    }
  } else {
    sendActions(ControlEvents::touchUpOutside);
  }
}

void Control::touchesCancelled(const TouchSet&) {
  if (tracking_) {
    cancelTracking();
  }
  tracking_ = false;
  setHighlighted(false);
  sendActions(ControlEvents::touchCancel);
}

} // namespace ui
