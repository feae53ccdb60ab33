// When a paginated list hears that the user scrolled far enough down: drags, direction and the 0.6 s debounce.
#include "Dazizo/TableHelpers/TableScrollStreams.h"
#include "platform/foundation/Clock.h"

#include <gtest/gtest.h>

using namespace dazizo;
using namespace std::chrono_literals;

namespace {

/// Twenty rows of 44 points in a table 200 points high: 680 points to scroll, 60 % of them at 408.
class TwentyRows : public ui::TableViewDataSource {
public:
  int numberOfRows(ui::TableView&, int) override { return 20; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath&) override {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::defaultStyle, "row");
  }
};

class ScrolledToBottomTest : public ::testing::Test {
protected:
  ScrolledToBottomTest() {
    table->rowHeight = 44;
    table->dataSource = rows;
    table->reloadData();
    table->layoutIfNeeded();
  }
  void listen(const rx::Driver<rx::Unit>& stream) {
    stream.drive([this](const rx::Unit&) { ++events; }).disposed(bag);
  }
  /// A finger moving the content up by `distance` (scrolling down), lifting without speed.
  void dragDown(ui::Float distance) { table->simulateDrag({0, -distance}); }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<TwentyRows> rows = std::make_shared<TwentyRows>();
  std::shared_ptr<ui::TableView> table =
      ui::View::make<ui::TableView>(ui::Rect{0, 0, 320, 200}, ui::TableViewStyle::plain);
  rx::DisposeBag bag;
  int events = 0;
};

TEST_F(ScrolledToBottomTest, CrossingSixtyPercentDuringADragTicksAfterTheDebounce) {
  listen(table_rx::scrolledToBottom(table));
  dragDown(450);
  EXPECT_EQ(events, 0);
  clock->advance(599ms);
  EXPECT_EQ(events, 0);
  clock->advance(1ms);
  EXPECT_EQ(events, 1);
  dragDown(100); // still past the mark: no new crossing
  clock->advance(1s);
  EXPECT_EQ(events, 1);
}

TEST_F(ScrolledToBottomTest, TwoCrossingsWithinTheDebounceGiveOneTickAfterTheSecond) {
  listen(table_rx::scrolledToBottom(table));
  dragDown(450);
  clock->advance(300ms);
  dragDown(-100); // up again, below the mark
  clock->advance(100ms);
  dragDown(100);
  clock->advance(599ms);
  EXPECT_EQ(events, 0);
  clock->advance(1ms);
  EXPECT_EQ(events, 1);
}

TEST_F(ScrolledToBottomTest, ScrollingByCodeOrUpwardsGivesNothing) {
  listen(table_rx::scrolledToBottom(table));
  table->setContentOffset({0, 600});
  clock->advance(1s);
  EXPECT_EQ(events, 0);
  dragDown(-100); // from 600 up to 500: past the mark, but moving up
  clock->advance(1s);
  EXPECT_EQ(events, 0);
}

TEST_F(ScrolledToBottomTest, WhileAPageLoadsTheBottomIsIgnoredAndNotRemembered) {
  rx::BehaviorRelay<bool> loading(true);
  listen(table_rx::scrolledToBottom(table, loading.asDriver()));
  dragDown(450);
  clock->advance(1s);
  EXPECT_EQ(events, 0);
  loading.accept(false);
  clock->advance(1s);
  EXPECT_EQ(events, 0);
  dragDown(-200);
  dragDown(200);
  clock->advance(1s);
  EXPECT_EQ(events, 1);
}

TEST_F(ScrolledToBottomTest, WithoutAnyPaginationStatusNothingIsEmitted) {
  rx::PublishSubject<bool> status;
  listen(table_rx::scrolledToBottom(table, status.asObservable().asDriverOrEmpty()));
  dragDown(450);
  clock->advance(1s);
  EXPECT_EQ(events, 0);
}

TEST_F(ScrolledToBottomTest, DirectionComparesEachOffsetWithTheOneBefore) {
  std::vector<bool> seen;
  table_rx::isScrollingDownwards(table).drive([&](const bool& down) { seen.push_back(down); }).disposed(bag);
  table->setContentOffset({0, 50});
  table->setContentOffset({0, 20});
  table->setContentOffset({0, 30});
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

} // namespace
