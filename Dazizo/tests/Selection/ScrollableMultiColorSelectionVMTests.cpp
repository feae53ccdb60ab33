// The multi-colour strip's model: arrows step with wrap-around, taps select, repeats are dropped.
#include "Dazizo/Selection/ScrollableMultiColorSelectionVM.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

enum class Event { previous, next, tap0, tap1, tap2 };

struct StripCase {
  const char* name;
  int itemCount;
  int preselected;
  std::vector<Event> events;
  std::vector<int> delivered;
};

std::vector<MultiColorItem> items(int count) {
  std::vector<MultiColorItem> result;
  for (int i = 0; i < count; ++i) {
    result.push_back({"Choice " + std::to_string(i), ui::Color(0.1 * i, 0.2, 0.3, 1)});
  }
  return result;
}

TEST(ScrollableMultiColorSelectionVMTest, ArrowsAndTapsGiveTheIndexToSelect) {
  const StripCase cases[] = {
      {"previous wraps to the end, next back to the start", 3, 0, {Event::previous, Event::next}, {0, 2, 0}},
      {"next wraps from the end", 3, 2, {Event::next}, {2, 0}},
      {"the preselected choice passes once, then repeats drop", 3, 1, {Event::tap1, Event::tap1}, {1, 1}},
      {"an arrow steps from the tapped choice", 3, 0, {Event::tap1, Event::next}, {0, 1, 2}},
      {"a single item yields 0 once", 1, 0, {Event::next, Event::previous, Event::next}, {0, 0}},
      {"no items yield no steps", 0, 0, {Event::next, Event::previous}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = std::make_shared<ScrollableMultiColorSelectionVM::Model>(items(c.itemCount), c.preselected);
    rx::PublishSubject<int> tapped;
    rx::PublishSubject<rx::Unit> left, right;
    const auto output = ScrollableMultiColorSelectionVM(model).transform(
        {tapped.asDriverOrEmpty(), left.asDriverOrEmpty(), right.asDriverOrEmpty()});
    rx::DisposeBag bag;
    std::vector<int> delivered;
    std::vector<MultiColorItem> shown;
    output.dataSource.drive([&](const std::vector<MultiColorItem>& v) { shown = v; }).disposed(bag);
    output.selectItem.drive([&](const int& i) { delivered.push_back(i); }).disposed(bag);
    for (const Event e : c.events) {
      switch (e) {
      case Event::previous: left.onNext({}); break;
      case Event::next: right.onNext({}); break;
      case Event::tap0: tapped.onNext(0); break;
      case Event::tap1: tapped.onNext(1); break;
      case Event::tap2: tapped.onNext(2); break;
      }
    }
    foundation::RunLoop::main().drain();
    EXPECT_EQ(delivered, c.delivered);
    EXPECT_EQ(shown, items(c.itemCount));
    EXPECT_EQ(model->selectedIndex, c.delivered.back());
  }
}

TEST(ScrollableMultiColorSelectionVMTest, ANewTransformStartsFromTheSharedSelection) {
  auto model = std::make_shared<ScrollableMultiColorSelectionVM::Model>(items(4), 0);
  const ScrollableMultiColorSelectionVM vm(model);
  rx::PublishSubject<int> tapped;
  rx::DisposeBag bag;
  vm.transform({tapped.asDriverOrEmpty(), {}, {}}).selectItem.drive([](const int&) {}).disposed(bag);
  tapped.onNext(3);
  std::vector<int> second;
  ScrollableMultiColorSelectionVM(vm).transform({{}, {}, {}}).selectItem.drive([&](const int& i) {
    second.push_back(i);
  }).disposed(bag);
  EXPECT_EQ(second, std::vector<int>{3});
}

} // namespace
