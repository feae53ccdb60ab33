// Stream handlers that hold their view weakly and do nothing once it is gone.
#pragma once

#include <memory>

namespace dazizo::video_binding {

/// A handler of one element that calls `action(view, element)` while `view` still exists.
template <class View, class Action>
auto weakly(std::weak_ptr<View> view, Action action) {
  return [view = std::move(view), action = std::move(action)](const auto& element) {
    if (const auto alive = view.lock()) {
      action(*alive, element);
    }
  };
}

} // namespace dazizo::video_binding
