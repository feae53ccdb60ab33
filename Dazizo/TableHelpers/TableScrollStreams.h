// When a paginated list has been scrolled far enough down to load its next page.
#pragma once

#include "platform/rx/Rx.h"
#include "platform/ui/TableView.h"

#include <memory>

namespace dazizo::table_rx {

/// True for each offset change that moved down (the first compares with 0), false otherwise.
rx::Driver<bool> isScrollingDownwards(const std::shared_ptr<ui::TableView>& table);
/// One tick 0.6 s after the user, scrolling down during a drag or its deceleration, first crosses 60 % of the
/// scrollable height; another only after the condition was false once in between. Code scrolling gives none.
rx::Driver<rx::Unit> scrolledToBottom(const std::shared_ptr<ui::TableView>& table);
/// `scrolledToBottom` while no page is loading (the latest status is false); nothing before the status's first
/// value, and crossings while loading are not remembered.
rx::Driver<rx::Unit> scrolledToBottom(const std::shared_ptr<ui::TableView>& table,
                                      const rx::Driver<bool>& paginationStatus);

} // namespace dazizo::table_rx
