#include "platform/uirx/ReactiveLists.h"

#include <map>

namespace rxui {

namespace detail {

namespace {
struct Held {
  std::weak_ptr<ui::View> view;
  std::map<std::string, std::shared_ptr<void>> objects;
};
std::map<const ui::View*, Held>& held() {
  static std::map<const ui::View*, Held> map;
  return map;
}
} // namespace

void retain(const std::shared_ptr<ui::View>& view, const std::string& key, std::shared_ptr<void> object) {
  auto& map = held();
  for (auto it = map.begin(); it != map.end();) {
    it = it->second.view.expired() ? map.erase(it) : std::next(it);
  }
  auto& entry = map[view.get()];
  entry.view = view;
  entry.objects[key] = std::move(object);
}

std::shared_ptr<void> retained(const ui::View* view, const std::string& key) {
  auto& map = held();
  const auto it = map.find(view);
  if (it == map.end() || it->second.view.expired()) {
    return nullptr;
  }
  const auto o = it->second.objects.find(key);
  return o == it->second.objects.end() ? nullptr : o->second;
}

} // namespace detail

rx::ControlEvent<ui::IndexPath> itemSelected(const std::shared_ptr<ui::ScrollView>& view) {
  return rx::ControlEvent<ui::IndexPath>(rx::Observable<ui::IndexPath>(detail::scrollEvents(view).itemSelected));
}

rx::ControlEvent<ui::IndexPath> itemDeselected(const std::shared_ptr<ui::ScrollView>& view) {
  return rx::ControlEvent<ui::IndexPath>(rx::Observable<ui::IndexPath>(detail::scrollEvents(view).itemDeselected));
}

} // namespace rxui
