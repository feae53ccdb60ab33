#include "Dazizo/TableHelpers/TableScrollStreams.h"

#include "Dazizo/ScrollContainers/ScrollViewHelpers.h"
#include "platform/uirx/Reactive.h"

#include <chrono>
#include <utility>

namespace dazizo::table_rx {

rx::Driver<bool> isScrollingDownwards(const std::shared_ptr<ui::TableView>& table) {
  return rxui::contentOffset(table)
      .asObservable()
      .map([](const ui::Point& offset) { return offset.y; })
      .scan(std::pair<ui::Float, ui::Float>{0, 0},
            [](const std::pair<ui::Float, ui::Float>& previous, const ui::Float& y) {
              return std::pair<ui::Float, ui::Float>{previous.second - y, y};
            })
      .map([](const std::pair<ui::Float, ui::Float>& pair) { return pair.first < 0; })
      .asDriverOrEmpty();
}

namespace {
/// One tick per scroll, ending at the first end of deceleration.
rx::Observable<rx::Unit> scrollsUntilDecelerationEnds(const std::shared_ptr<ui::TableView>& table) {
  return rx::Observable<rx::Unit>::create([table](const rx::Observer<rx::Unit>& o) {
    rx::CompositeDisposable subscriptions;
    subscriptions.insert(rxui::didEndDecelerating(table).subscribe([o](const rx::Unit&) { o.onCompleted(); }));
    subscriptions.insert(rxui::didScroll(table).subscribe([o](const rx::Unit& tick) { o.onNext(tick); }));
    return subscriptions.asDisposable();
  });
}
} // namespace

rx::Driver<rx::Unit> scrolledToBottom(const std::shared_ptr<ui::TableView>& table) {
  std::weak_ptr<ui::TableView> weak = table;
  auto scrollsOfADrag = rxui::willBeginDragging(table).asObservable().flatMapLatest(
      [table](const rx::Unit&) { return scrollsUntilDecelerationEnds(table); });
  return scrollsOfADrag.asDriverOnErrorJustReturn(rx::Unit{})
      .withLatestFrom(isScrollingDownwards(table))
      .map([weak](const bool& downwards) {
        auto alive = weak.lock();
        return downwards && alive && scroll_ext::hasReachedBottom(*alive);
      })
      .distinctUntilChanged()
      .filter([](const bool& reached) { return reached; })
      .debounce(std::chrono::milliseconds(600))
      .mapToUnit();
}

rx::Driver<rx::Unit> scrolledToBottom(const std::shared_ptr<ui::TableView>& table,
                                      const rx::Driver<bool>& paginationStatus) {
  return scrolledToBottom(table)
      .withLatestFrom(paginationStatus)
      .filter([](const bool& loading) { return !loading; })
      .mapToUnit();
}

} // namespace dazizo::table_rx
