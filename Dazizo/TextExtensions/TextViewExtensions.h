// Text views whose text flows around views that lie over them.
#pragma once

#include "platform/ui/TextView.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dazizo::text_view_ext {

/// A view the text keeps clear of, grown by its padding.
struct ExclusionZone {
  std::shared_ptr<ui::View> view;
  std::optional<ui::EdgeInsets> padding;
};

/// Adds, for each zone in order, the view's frame in the text view's coordinates grown by its padding. A view
/// without a superview has no place to convert from and is skipped.
void setExclusionZones(ui::TextView& textView, const std::vector<ExclusionZone>& viewsToExclude);
/// Appends one rectangular exclusion path (in the text view's coordinates); earlier paths stay.
void setExclusionZones(ui::TextView& textView, const ui::Rect& frame);

} // namespace dazizo::text_view_ext
