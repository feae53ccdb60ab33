// The check box with a title: binding, debounced taps, toggles with one haptic, programmatic selection,
// enabling and its intrinsic size.
#include "Dazizo/Selection/CheckBoxSegment.h"
#include "platform/device/Haptics.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class CheckBoxSegmentTest : public ::testing::Test {
protected:
  void SetUp() override {
    device::HapticsRecorder::shared().clear();
    window = std::make_shared<ui::Window>();
  }

  std::shared_ptr<CheckBoxSegment> place(std::shared_ptr<CheckBoxSegment> segment) {
    window->addSubview(segment);
    segment->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({segment->leadingAnchor().constraint(window->leadingAnchor(), 20),
                                    segment->topAnchor().constraint(window->topAnchor(), 100)});
    window->layoutIfNeeded();
    return segment;
  }
  void observe(const std::shared_ptr<CheckBoxSegment>& segment) {
    segment->tapped().drive([this](const rx::Unit&) { ++taps; }).disposed(bag);
    segment->uiSelection().drive([this](bool v) { user.push_back(v); }).disposed(bag);
    segment->isSelected().drive([this](bool v) { applied.push_back(v); }).disposed(bag);
  }
  void advance(double seconds) {
    clock->advance(seconds);
    foundation::RunLoop::main().drain();
  }
  void tap(const std::shared_ptr<CheckBoxSegment>& segment) {
    ui::TouchSimulator(*window).tap(segment->convertPoint(ui::Point{segment->bounds().midX(), segment->bounds().midY()}, window.get()));
    foundation::RunLoop::main().drain();
  }
  static std::size_t haptics() {
    std::size_t n = 0;
    for (const auto& e : device::HapticsRecorder::shared().played()) {
      n += e.call == device::HapticEvent::Call::selectionChanged ? 1 : 0;
    }
    return n;
  }
  static std::string hex(const std::optional<ui::Color>& color) {
    return color ? color->resolvedColor({}).hexString() : "none";
  }
  static std::string hex(Colors color) { return hex(color.uiColor()); }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  rx::DisposeBag bag;
  int taps = 0;
  std::vector<bool> user, applied;
};

TEST_F(CheckBoxSegmentTest, BindingShowsTheTitleAndInitialSelectionAtOnce) {
  auto segment = makeStyled<CheckBoxSegment>(OrderInputCheckBoxConfig());
  observe(segment);
  segment->bindVM(CheckboxSegmentVM(true, "Cover Order"));
  foundation::RunLoop::main().drain();
  EXPECT_EQ(segment->title(), "Cover Order");
  EXPECT_EQ(segment->checkBox()->tickMark()->strokeEnd, 1);
  EXPECT_EQ(hex(segment->checkBox()->view()->backgroundColor()), hex(Colors::eq(EQColors::mainIndigo)));
  EXPECT_EQ(applied, std::vector<bool>{true});
  EXPECT_TRUE(user.empty());
  EXPECT_EQ(haptics(), 0u);
}

TEST_F(CheckBoxSegmentTest, ABurstOfTapsIsReportedOnce300MillisecondsAfterItsLastTap) {
  auto segment = place(CheckBoxSegment::make(OrderInputCheckBoxConfig(), CheckboxSegmentVM(false, "Trigger Price")));
  observe(segment);
  tap(segment);
  advance(0.29);
  EXPECT_EQ(taps, 0);
  advance(0.02);
  EXPECT_EQ(taps, 1);

  for (int i = 0; i < 5; ++i) {
    tap(segment);
    advance(0.1);
  }
  EXPECT_EQ(taps, 1);
  advance(0.19);
  EXPECT_EQ(taps, 1);
  advance(0.02);
  EXPECT_EQ(taps, 2);
}

TEST_F(CheckBoxSegmentTest, ATapWiredToToggleSelectsWithAnimationAndOneHaptic) {
  auto segment = place(CheckBoxSegment::make(OrderInputCheckBoxConfig(), CheckboxSegmentVM(false, "Bracket Order")));
  observe(segment);
  segment->tapped().drive(segment->toggleSelection()).disposed(bag);
  tap(segment);
  advance(0.3);
  EXPECT_EQ(user, std::vector<bool>{true});
  EXPECT_EQ(applied, std::vector<bool>{true});
  EXPECT_EQ(haptics(), 0u) << "the haptic comes when the tick has been drawn";
  advance(1.0);
  EXPECT_EQ(haptics(), 1u);
  EXPECT_EQ(segment->checkBox()->tickMark()->strokeEnd, 1);
}

TEST_F(CheckBoxSegmentTest, ProgrammaticSelectionIsImmediateSilentAndTheNextToggleInvertsIt) {
  auto segment = place(CheckBoxSegment::make(OrderInputCheckBoxConfig(), CheckboxSegmentVM(false, "x")));
  observe(segment);
  segment->setSelected().onNext(true);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(segment->checkBox()->tickMark()->strokeEnd, 1);
  EXPECT_EQ(applied, std::vector<bool>{true});
  EXPECT_TRUE(user.empty());
  segment->toggleSelection().onNext({});
  foundation::RunLoop::main().drain();
  advance(1.0);
  EXPECT_EQ(user, std::vector<bool>{false});
  EXPECT_EQ(segment->checkBox()->tickMark()->strokeEnd, 0);
  EXPECT_EQ(haptics(), 1u);
}

TEST_F(CheckBoxSegmentTest, AnAnimatedSelectionOutsideAWindowIsApplliedAtOnce) {
  auto segment = CheckBoxSegment::make(OrderInputCheckBoxConfig(), CheckboxSegmentVM(false, "x"));
  segment->setAnimatedSelected().onNext(true);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(segment->checkBox()->tickMark()->strokeEnd, 1);
  EXPECT_EQ(haptics(), 0u);
}

TEST_F(CheckBoxSegmentTest, TheFilledPresetShowsTheBoxFirstThenTheSelectedColours) {
  auto segment = place(CheckBoxSegment::make(CheckBoxSegmentUIConfig::EQ(), CheckboxSegmentVM(false, "Watchlist")));
  EXPECT_TRUE(segment->checkBox()->view()->isHidden());
  EXPECT_EQ(hex(segment->backgroundColor()), hex(Colors::eq(EQColors::backgroundColor)));
  EXPECT_EQ(hex(segment->label()->textColor()), hex(Colors::eq(EQColors::labels)));

  segment->toggleSelection().onNext({});
  foundation::RunLoop::main().drain();
  EXPECT_FALSE(segment->checkBox()->view()->isHidden());
  advance(0.31);
  EXPECT_EQ(hex(segment->backgroundColor()), hex(Colors::eq(EQColors::mainIndigo)));
  EXPECT_EQ(hex(segment->label()->textColor()), hex(Colors::eq(EQColors::foreverWhite)));
}

TEST_F(CheckBoxSegmentTest, TheOrderPresetChangesOnlyTheBox) {
  auto segment = place(CheckBoxSegment::make(OrderInputCheckBoxConfig(), CheckboxSegmentVM(false, "x")));
  segment->toggleSelection().onNext({});
  advance(1.0);
  EXPECT_EQ(hex(segment->backgroundColor()), hex(Colors::eq(EQColors::white)));
  EXPECT_EQ(hex(segment->label()->textColor()), hex(Colors::eq(EQColors::darkLabel)));
  EXPECT_FALSE(segment->checkBox()->view()->isHidden());
}

TEST_F(CheckBoxSegmentTest, ADisabledSegmentIsFadedAndIgnoresTaps) {
  auto segment = place(CheckBoxSegment::make(OrderInputCheckBoxConfig(), CheckboxSegmentVM(false, "x")));
  observe(segment);
  segment->setEnabled(false);
  EXPECT_NEAR(segment->alpha(), 0.4, 1e-6);
  tap(segment);
  advance(0.5);
  EXPECT_EQ(taps, 0);
  segment->setEnabled(true);
  EXPECT_EQ(segment->alpha(), 1.0);
  tap(segment);
  advance(0.5);
  EXPECT_EQ(taps, 1);
}

TEST_F(CheckBoxSegmentTest, TitlesBeforeBindingAreLostAndTheModelOverwritesADirectTitle) {
  auto segment = makeStyled<CheckBoxSegment>(OrderInputCheckBoxConfig());
  segment->text().onNext("early");
  foundation::RunLoop::main().drain();
  segment->setTitle("direct");
  segment->bindVM(CheckboxSegmentVM(false, "Change to Amount"));
  foundation::RunLoop::main().drain();
  EXPECT_EQ(segment->title(), "Change to Amount");
}

TEST_F(CheckBoxSegmentTest, TheOrderFormPaddingGivesTheIntrinsicSize) {
  OrderInputCheckBoxConfig config;
  config.padding_ = CheckBoxSegment::Padding{0, 0, 8, 0};
  auto segment = CheckBoxSegment::make(config, CheckboxSegmentVM(false, "Make this order as my default order type"));
  const ui::Size label = segment->label()->intrinsicContentSize();
  const ui::Size size = segment->intrinsicContentSize();
  EXPECT_EQ(size.width, label.width + 16 + 8);
  EXPECT_EQ(size.height, std::max<ui::Float>(16, label.height));
}

} // namespace
