// The delegate that stands between a scroll view (or table, or collection) and its own delegate: it forwards
// every callback to the delegate set before it and publishes them as streams. One per view, kept alive with it.
#pragma once

#include "platform/rx/Rx.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/TableView.h"

namespace rxui::detail {

struct ScrollEvents {
  rx::PublishSubject<rx::Unit> didScroll, willBeginDragging, didEndDecelerating, didEndScrollingAnimation;
  rx::PublishSubject<bool> didEndDragging;
  rx::PublishSubject<ui::IndexPath> itemSelected, itemDeselected;
};

/// The streams of a view's proxy, installing the proxy on first use.
ScrollEvents& scrollEvents(const std::shared_ptr<ui::ScrollView>& view);

} // namespace rxui::detail
