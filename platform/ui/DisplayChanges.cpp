#include "platform/ui/DisplayChanges.h"

#include "platform/foundation/Check.h"
#include "platform/ui/View.h"

#include <map>

namespace ui {

namespace detail {
std::uint64_t displayGeneration = 0;
} // namespace detail

namespace {

/// Past this many separate rectangles a window's changes are kept as their union.
constexpr std::size_t kMaxRects = 24;

std::map<const View*, std::vector<Rect>>& dirtyByWindow() {
  static std::map<const View*, std::vector<Rect>> rects;
  return rects;
}

void merge(std::vector<Rect>& rects, Rect rect) {
  // Absorb every kept rectangle that touches the new one, so the list stays disjoint.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = rects.begin(); it != rects.end(); ++it) {
      if (!it->intersection(rect.insetBy(-1, -1)).isNull()) {
        rect = rect.unionWith(*it);
        rects.erase(it);
        grew = true;
        break;
      }
    }
  }
  rects.push_back(rect);
  if (rects.size() > kMaxRects) {
    Rect all = rects.front();
    for (const Rect& r : rects) {
      all = all.unionWith(r);
    }
    rects.assign(1, all);
  }
}

} // namespace

void DisplayChanges::addDirtyRect(const View& window, const Rect& rect) {
  bump();
  const Rect clipped = rect.standardized().intersection(window.bounds());
  if (clipped.isNull() || clipped.isEmpty()) {
    return;
  }
  merge(dirtyByWindow()[&window], clipped.integral());
}

std::vector<Rect> DisplayChanges::takeDirtyRects(const View& window) {
  DUDUV_DCHECK_MAIN_THREAD();
  auto& all = dirtyByWindow();
  const auto it = all.find(&window);
  if (it == all.end()) {
    return {};
  }
  std::vector<Rect> rects = std::move(it->second);
  all.erase(it);
  return rects;
}

void DisplayChanges::forget(const View& window) {
  dirtyByWindow().erase(&window);
}

} // namespace ui
