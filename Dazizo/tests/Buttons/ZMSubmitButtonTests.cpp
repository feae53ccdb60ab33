// The submit button's activity and outcome sequences, timed on the virtual clock.
#include "Dazizo/Buttons/ZMSubmitButton.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;
using State = ZMSubmitButton::ActivityCompletionState;

namespace {

class SubmitButtonTest : public ::testing::Test {
protected:
  void SetUp() override {
    device::HapticsRecorder::shared().clear();
    window = std::make_shared<ui::Window>();
    button = makeStyled<ZMSubmitButton>(button_style::brightSkyBlueMuliBold18());
    button->setTitle("Buy");
    window->addSubview(button);
    button->setFrame({{20, 20}, {200, 44}});
    window->layoutIfNeeded();
  }

  /// Advances the clock in small steps until `done` or `limit` seconds, returning the seconds it took.
  double advanceUntil(const std::function<bool()>& done, double limit = 6) {
    const double step = 0.01;
    double elapsed = 0;
    while (!done() && elapsed < limit) {
      clock->advance(step);
      foundation::RunLoop::main().drain();
      elapsed += step;
    }
    return elapsed;
  }
  void advance(double seconds) {
    advanceUntil([] { return false; }, seconds);
  }
  void spinUp() {
    button->startActivity();
    advance(1.0);
  }
  std::vector<device::NotificationFeedbackType> feedback() const {
    std::vector<device::NotificationFeedbackType> types;
    for (const auto& e : device::HapticsRecorder::shared().played()) {
      types.push_back(*e.feedbackType);
    }
    return types;
  }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ZMSubmitButton> button;
};

TEST_F(SubmitButtonTest, StartingShrinksToASpinningDisc) {
  button->startActivity();
  EXPECT_TRUE(button->isAnimating());
  EXPECT_FALSE(button->isUserInteractionEnabled);
  EXPECT_EQ(button->titleLabel()->superview(), nullptr);
  EXPECT_EQ(button->bounds().size.width, 44);
  advance(0.35);
  ASSERT_TRUE(button->activeLayer());
  EXPECT_EQ(button->activeLayer()->superlayer(), button->layer());
  advance(0.4);
  EXPECT_EQ(button->backgroundColor(), ui::Color::white());
  const auto spin = button->activeLayer()->animation("spinIndefinitelyAnimation");
  ASSERT_TRUE(spin);
  EXPECT_DOUBLE_EQ(spin->duration, 0.7);
  button->layoutSubviews();
  EXPECT_EQ(button->layer()->cornerRadius, 22);
}

TEST_F(SubmitButtonTest, EndingsCompleteWhenTheirSequencesDo) {
  struct Case {
    State state;
    bool preserve;
    double completesAt;
    bool restingAtEnd;
    std::vector<device::NotificationFeedbackType> feedback;
  };
  using F = device::NotificationFeedbackType;
  for (const Case& c : {
           Case{State::success, true, 2.55, false, {F::success}},
           Case{State::success, false, 3.15, true, {F::success}},
           Case{State::error, true, 1.7, false, {F::error}},
           Case{State::error, false, 2.7, true, {F::error}},
           Case{State::loadingCompleted, true, 1.6, true, {}},
           // The loading disc is already white, so the cross-fade to the nudge's white has nothing to change.
           Case{State::nudgeToProceed, true, 1.0, false, {}},
       }) {
    SetUp();
    spinUp();
    bool completed = false;
    bool animatingInside = true;
    button->endActivityWithState(c.state, c.preserve, [&] {
      completed = true;
      animatingInside = button->isAnimating();
    });
    EXPECT_TRUE(button->isAnimating());
    advance(0.95);
    EXPECT_TRUE(button->isAnimating());
    const double took = 0.95 + advanceUntil([&] { return completed; });
    EXPECT_NEAR(took, c.completesAt, 0.06) << static_cast<int>(c.state) << " " << c.preserve;
    EXPECT_FALSE(animatingInside);
    EXPECT_TRUE(button->isUserInteractionEnabled);
    EXPECT_EQ(button->titleLabel()->superview() != nullptr, c.restingAtEnd);
    EXPECT_EQ(button->bounds().size.width, c.restingAtEnd ? 200 : 44);
    EXPECT_EQ(feedback(), c.feedback);
  }
}

TEST_F(SubmitButtonTest, PreservedSuccessShowsTheDrawnTickAndSpinsAgainFromTheSameSnapshot) {
  spinUp();
  bool done = false;
  button->endActivityWithState(State::success, true, [&] { done = true; });
  advanceUntil([&] { return done; });
  const auto tick = std::dynamic_pointer_cast<TickMarkLayer>(button->activeLayer());
  ASSERT_TRUE(tick);
  EXPECT_EQ(tick->strokeEnd, 1);
  EXPECT_EQ(button->backgroundColor(), button->successColor);
  button->setNeedsLayout();
  window->layoutIfNeeded();
  EXPECT_EQ(button->titleLabel()->superview(), nullptr);

  button->startActivity();
  EXPECT_TRUE(button->isAnimating());
  EXPECT_EQ(tick->superlayer(), nullptr);
  EXPECT_EQ(tick->strokeEnd, 0);
  advance(1.0);
  done = false;
  button->endActivityWithState(State::loadingCompleted, false, [&] { done = true; });
  advanceUntil([&] { return done; });
  EXPECT_EQ(button->bounds().size.width, 200);
  EXPECT_EQ(button->layer()->cornerRadius, 5);
}

TEST_F(SubmitButtonTest, StartIsIgnoredWhileAnEndingRuns) {
  spinUp();
  bool done = false;
  button->endActivityWithState(State::error, false, [&] { done = true; });
  advance(1.2);
  button->startActivity();
  advanceUntil([&] { return done; });
  EXPECT_FALSE(button->isAnimating());
  EXPECT_EQ(button->bounds().size.width, 200);
}

TEST_F(SubmitButtonTest, EndingWithoutAStartOnlyAnswersTheCaller) {
  int calls = 0;
  button->endActivityWithState(State::success, false, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  advance(4);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(button->isAnimating());
  EXPECT_EQ(button->bounds().size.width, 200);
  EXPECT_TRUE(feedback().empty());
  button->startActivity();
  EXPECT_TRUE(button->isAnimating());
}

TEST_F(SubmitButtonTest, OverlaysKeepTheLookTheyWereBuiltWith) {
  spinUp();
  const auto spinner = button->activeLayer();
  button->spinnerColor = ui::Color::red();
  button->startActivity();
  advance(1.0);
  EXPECT_EQ(button->activeLayer(), spinner);
  const auto arc = std::dynamic_pointer_cast<ui::ShapeLayer>(spinner);
  ASSERT_TRUE(arc);
  EXPECT_NE(arc->strokeColor, ui::Color::red());
}

TEST_F(SubmitButtonTest, ReleasedWhilePendingNothingMoreHappens) {
  spinUp();
  bool called = false;
  button->endActivityWithState(State::success, false, [&] { called = true; });
  button->removeFromSuperview();
  button.reset();
  advance(4);
  EXPECT_FALSE(called);
}

TEST_F(SubmitButtonTest, ResetStateRestoresTheLookButNotTheState) {
  spinUp();
  bool done = false;
  button->endActivityWithState(State::success, true, [&] { done = true; });
  advanceUntil([&] { return done; });
  button->resetState();
  EXPECT_EQ(button->bounds().size.width, 200);
  EXPECT_NE(button->titleLabel()->superview(), nullptr);
  EXPECT_EQ(button->layer()->cornerRadius, 5);
  button->layoutSubviews();
  EXPECT_EQ(button->layer()->cornerRadius, 22);
}

TEST(SpinnerLayerTest, ArcInTheSquareOfTheHeight) {
  const auto layer = SpinnerLayer::make({{0, 0}, {100, 40}}, ui::Color::blue(), std::nullopt, std::nullopt);
  EXPECT_EQ(layer->frame(), (ui::Rect{{30, 0}, {40, 40}}));
  EXPECT_EQ(layer->lineWidth, 1);
  EXPECT_EQ(layer->strokeEnd, 1);
  const ui::Rect box = layer->path->bounds();
  EXPECT_NEAR(box.origin.x + box.size.width / 2, 50, 0.5);
  EXPECT_NEAR(box.origin.y + box.size.height / 2, 20, 0.5);
  EXPECT_NEAR(box.size.width, 20, 1.0);
}

} // namespace
