// The selection model of a check box with a title: initial state, toggles, programmatic selections, titles.
#include "Dazizo/Selection/CheckboxSegmentVM.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct Harness {
  explicit Harness(const CheckboxSegmentVM& vm) {
    const auto output = vm.transform({initialize.asDriverOrEmpty(), toggle.asDriverOrEmpty(),
                                      title.asDriverOrEmpty(), selection.asDriverOrEmpty()});
    output.titleText.drive([this](const std::string& t) { titles.push_back(t); }).disposed(bag);
    output.checkBoxSelection.drive([this](const CheckBoxUIModel& m) { shown.push_back(m); }).disposed(bag);
    output.userDrivenSelection.drive([this](const CheckBoxUIModel& m) { user.push_back(m); }).disposed(bag);
  }
  void init() { settle([this] { initialize.onNext({}); }); }
  void flip() { settle([this] { toggle.onNext({}); }); }
  void select(CheckBoxUIModel model) { settle([&] { selection.onNext(model); }); }
  void retitle(const std::string& text) { settle([&] { title.onNext(text); }); }
  static void settle(const std::function<void()>& event) {
    event();
    foundation::RunLoop::main().drain();
  }

  rx::PublishSubject<rx::Unit> initialize, toggle;
  rx::PublishSubject<std::string> title;
  rx::PublishSubject<CheckBoxUIModel> selection;
  std::vector<std::string> titles;
  std::vector<CheckBoxUIModel> shown, user;
  rx::DisposeBag bag;
};

using Models = std::vector<CheckBoxUIModel>;
const CheckBoxUIModel kSelectNow{true, false}, kSelectAnimated{true, true}, kDeselectNow{false, false},
    kDeselectAnimated{false, true};

TEST(CheckboxSegmentVMTest, APreselectedBoxShowsItsTitleAndFlipsOnToggle) {
  Harness h(CheckboxSegmentVM(true, "Cover Order"));
  h.init();
  h.flip();
  EXPECT_EQ(h.titles, std::vector<std::string>{"Cover Order"});
  EXPECT_EQ(h.shown, (Models{kSelectNow, kDeselectAnimated}));
  EXPECT_EQ(h.user, (Models{kSelectNow, kDeselectAnimated}));
}

TEST(CheckboxSegmentVMTest, TogglesInvertTheLatestStateWhateverItsSource) {
  Harness h(CheckboxSegmentVM(false, "Trigger Price"));
  h.init();
  h.flip();
  h.flip();
  h.select(kSelectNow);
  h.flip();
  EXPECT_EQ(h.shown, (Models{kDeselectNow, kSelectAnimated, kDeselectAnimated, kSelectNow, kDeselectAnimated}));
  EXPECT_EQ(h.user, (Models{kDeselectNow, kSelectAnimated, kDeselectAnimated, kDeselectAnimated}));
}

TEST(CheckboxSegmentVMTest, ProgrammaticSelectionsRepeatAndAreNeverUserDriven) {
  Harness h(CheckboxSegmentVM(false, "Bracket Order"));
  h.init();
  h.select(kDeselectAnimated);
  h.select(kDeselectAnimated);
  h.retitle("Stop Loss");
  EXPECT_EQ(h.shown, (Models{kDeselectNow, kDeselectAnimated, kDeselectAnimated}));
  EXPECT_EQ(h.user, (Models{kDeselectNow}));
  EXPECT_EQ(h.titles, (std::vector<std::string>{"Bracket Order", "Stop Loss"}));
}

TEST(CheckboxSegmentVMTest, AToggleBeforeAnyStateIsDropped) {
  Harness h(CheckboxSegmentVM(false, "x"));
  h.flip();
  EXPECT_TRUE(h.shown.empty());
  EXPECT_TRUE(h.user.empty());
  h.init();
  h.flip();
  EXPECT_EQ(h.shown, (Models{kDeselectNow, kSelectAnimated}));
}

TEST(CheckboxSegmentVMTest, CopiesShareTheToggledState) {
  const CheckboxSegmentVM vm(false, "x");
  Harness first(vm);
  Harness second(vm);
  first.init();
  second.init();
  first.flip();
  second.flip();
  EXPECT_EQ(second.shown.back(), kDeselectAnimated);
}

} // namespace
