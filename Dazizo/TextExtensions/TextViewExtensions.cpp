#include "Dazizo/TextExtensions/TextViewExtensions.h"

#include "Dazizo/ImageExtensions/ImageExtensions.h"

namespace dazizo::text_view_ext {

void setExclusionZones(ui::TextView& textView, const std::vector<ExclusionZone>& viewsToExclude) {
  for (const auto& zone : viewsToExclude) {
    const auto superview = zone.view->superview();
    if (!superview) {
      continue;
    }
    const ui::Rect frame = superview->convertRect(zone.view->frame(), &textView);
    setExclusionZones(textView, rect_ext::outset(frame, zone.padding));
  }
}

void setExclusionZones(ui::TextView& textView, const ui::Rect& frame) {
  auto paths = textView.textContainer().exclusionPaths();
  paths.push_back(ui::BezierPath::rect(frame));
  textView.textContainer().setExclusionPaths(std::move(paths));
}

} // namespace dazizo::text_view_ext
