#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewAnimation.h"

#include <cfloat>
#include <cmath>
#include <numbers>

using namespace ui;
using foundation::RunLoop;
using foundation::ScopedVirtualClock;

namespace {

constexpr double kPi = std::numbers::pi;

class AnimationTest : public ::testing::Test {
protected:
  void advance(double seconds) { clock->advance(seconds); }
  static Float number(const std::shared_ptr<Layer>& layer, const char* keyPath) {
    return std::get<Float>(*layer->presentation()->valueForKeyPath(keyPath));
  }
  ScopedVirtualClock clock;
  std::vector<std::string> events;
};

/// Records start and stop in `events`.
class Recorder : public AnimationDelegate {
public:
  Recorder(std::vector<std::string>& out, std::string name) : out_(out), name_(std::move(name)) {}
  void animationDidStart(const Animation&) override { out_.push_back(name_ + " start"); }
  void animationDidStop(const Animation&, bool finished) override {
    out_.push_back(name_ + (finished ? " finished" : " removed"));
  }

private:
  std::vector<std::string>& out_;
  std::string name_;
};

} // namespace

TEST(MediaTimingFunction, NamedCurvesHaveTheirShapes) {
  struct Case {
    MediaTimingFunction f;
    Float at25;
    Float at50;
  };
  // Linear is the identity; ease-in lags, ease-out leads, ease-in-ease-out is symmetric about the middle.
  for (const auto& c : {Case{MediaTimingFunction::linear(), 0.25, 0.5}}) {
    EXPECT_NEAR(c.f.evaluate(0.25), c.at25, 1e-9);
    EXPECT_NEAR(c.f.evaluate(0.5), c.at50, 1e-9);
  }
  EXPECT_LT(MediaTimingFunction::easeIn().evaluate(0.5), 0.5);
  EXPECT_GT(MediaTimingFunction::easeOut().evaluate(0.5), 0.5);
  EXPECT_NEAR(MediaTimingFunction::easeInEaseOut().evaluate(0.5), 0.5, 1e-6);
  EXPECT_NEAR(MediaTimingFunction::easeInEaseOut().evaluate(0.25) + MediaTimingFunction::easeInEaseOut().evaluate(0.75),
              1, 1e-6);
  EXPECT_GT(MediaTimingFunction::defaultTiming().evaluate(0.5), 0.5);
  for (const auto& f : {MediaTimingFunction::easeIn(), MediaTimingFunction(0.1, 0.9, 0.2, 1.0)}) {
    EXPECT_EQ(f.evaluate(0), 0);
    EXPECT_EQ(f.evaluate(1), 1);
    Float previous = 0;
    for (int i = 1; i <= 20; ++i) {
      const Float v = f.evaluate(i / 20.0);
      EXPECT_GE(v, previous);
      previous = v;
    }
  }
  // A custom curve with a steep start: (0.1, 0.9) pulls the first part up.
  EXPECT_GT(MediaTimingFunction(0.1, 0.9, 0.2, 1.0).evaluate(0.2), 0.7);
}

TEST_F(AnimationTest, BasicAnimationMovesThePresentationNotTheModelAndIsRemovedAtTheEnd) {
  auto layer = Layer::make();
  layer->opacity = 1;
  auto fade = BasicAnimation::make("opacity");
  fade->fromValue = Float(1);
  fade->toValue = Float(0);
  fade->duration = 1;
  fade->delegate = std::make_shared<Recorder>(events, "fade");
  layer->addAnimation(fade, "fade");
  fade->duration = 9; // the layer runs a copy
  EXPECT_EQ(layer->animation("fade")->duration, 1);
  EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"fade"});

  advance(0.25);
  EXPECT_EQ(events, std::vector<std::string>{"fade start"});
  EXPECT_NEAR(number(layer, "opacity"), 0.75, 1e-6);
  EXPECT_EQ(layer->opacity, 1); // the model is untouched
  advance(0.5);
  EXPECT_NEAR(number(layer, "opacity"), 0.25, 1e-6);
  advance(0.25);
  EXPECT_EQ(layer->animation("fade"), nullptr);
  EXPECT_NEAR(number(layer, "opacity"), 1, 1e-6); // back to the model value
  EXPECT_EQ(events, (std::vector<std::string>{"fade start", "fade finished"}));
}

TEST_F(AnimationTest, FillForwardsWithoutRemovalKeepsTheEndValue) {
  // A quarter turn added to the current rotation that stays on screen, with ease-out.
  auto layer = Layer::make();
  layer->setTransform(Transform3D::makeAffine(AffineTransform::makeRotation(kPi / 4)));
  auto spin = BasicAnimation::make("transform.rotation.z");
  spin->byValue = Float(kPi / 2);
  spin->fromValue = layer->valueForKeyPath("transform.rotation.z");
  spin->duration = 0.5;
  spin->timingFunction = MediaTimingFunction::easeOut();
  spin->isRemovedOnCompletion = false;
  spin->fillMode = FillMode::forwards;
  layer->addAnimation(spin, "transform.rotation.z");

  advance(0.25);
  const Float mid = number(layer, "transform.rotation.z");
  EXPECT_GT(mid, kPi / 4 + kPi / 4); // ease-out is past half-way at half time
  EXPECT_LT(mid, 3 * kPi / 4);
  advance(1);
  EXPECT_NE(layer->animation("transform.rotation.z"), nullptr);
  EXPECT_NEAR(number(layer, "transform.rotation.z"), 3 * kPi / 4, 1e-9);
  EXPECT_NEAR(std::get<Float>(*layer->valueForKeyPath("transform.rotation.z")), kPi / 4, 1e-9);
  layer->removeAllAnimations();
  EXPECT_NEAR(number(layer, "transform.rotation.z"), kPi / 4, 1e-9);
}

TEST_F(AnimationTest, RepeatAndAutoreverseShakeAroundThePosition) {
  auto layer = Layer::make();
  layer->setPosition({100, 50});
  auto shake = BasicAnimation::make("position");
  shake->fromValue = Point{90, 50};
  shake->toValue = Point{110, 50};
  shake->duration = 0.1;
  shake->repeatCount = 2;
  shake->autoreverses = true;
  int completions = 0;
  Transaction::begin();
  Transaction::setCompletionBlock([&] { ++completions; });
  layer->addAnimation(shake, "shakeAnimation");
  Transaction::commit();

  // Forward pass, back pass, forward, back: 0.4 s in all.
  struct Sample {
    double at;
    Float x;
  };
  double now = 0;
  for (const auto& s : {Sample{0.05, 100}, Sample{0.1, 110}, Sample{0.15, 100}, Sample{0.19, 92}, Sample{0.25, 100},
                        Sample{0.3, 110}, Sample{0.35, 100}}) {
    advance(s.at - now);
    now = s.at;
    EXPECT_NEAR(std::get<Point>(*layer->presentation()->valueForKeyPath("position")).x, s.x, 1e-6) << s.at;
  }
  EXPECT_EQ(completions, 0);
  advance(0.05);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(layer->presentation()->position(), (Point{100, 50}));
  advance(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, EndlessRepeatRunsUntilRemovedAndRemovalCompletesTheTransaction) {
  auto layer = Layer::make();
  auto spin = BasicAnimation::make("transform.rotation.z");
  spin->fromValue = Float(0);
  spin->toValue = Float(2 * kPi);
  spin->duration = 0.7;
  spin->repeatCount = FLT_MAX;
  spin->timingFunction = MediaTimingFunction::linear();
  spin->delegate = std::make_shared<Recorder>(events, "spin");
  bool completed = false;
  Transaction::begin();
  Transaction::setCompletionBlock([&] { completed = true; });
  layer->addAnimation(spin, "spinIndefinitelyAnimation");
  Transaction::commit();
  advance(700.35); // half a turn into the 1001st pass
  EXPECT_NEAR(std::abs(number(layer, "transform.rotation.z")), kPi, 1e-6);
  EXPECT_FALSE(completed);
  layer->removeAnimation("spinIndefinitelyAnimation");
  EXPECT_FALSE(completed); // stops are delivered on the run loop
  RunLoop::main().drain();
  EXPECT_TRUE(completed);
  EXPECT_EQ(events, (std::vector<std::string>{"spin start", "spin removed"}));
}

TEST_F(AnimationTest, AnAnimationUnderAKeyInUseReplacesTheRunningOne) {
  auto layer = Layer::make();
  auto first = BasicAnimation::make("cornerRadius");
  first->toValue = Float(20);
  first->duration = 1;
  first->delegate = std::make_shared<Recorder>(events, "first");
  auto second = BasicAnimation::make("cornerRadius");
  second->toValue = Float(10);
  second->duration = 1;
  second->delegate = std::make_shared<Recorder>(events, "second");
  layer->addAnimation(first, "cornerRadius");
  advance(0.5);
  layer->addAnimation(second, "cornerRadius");
  advance(0.5);
  EXPECT_NEAR(number(layer, "cornerRadius"), 5, 1e-6); // from the model value 0 towards 10
  advance(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"first start", "first removed", "second start", "second finished"}));
}

TEST_F(AnimationTest, CompletionsRunInTheOrderTheAnimationsEnd) {
  auto layer = ShapeLayer::make();
  auto make = [&](const char* key, double duration) {
    auto a = BasicAnimation::make("strokeEnd");
    a->fromValue = Float(0);
    a->toValue = Float(1);
    if (duration > 0) {
      a->duration = duration;
    }
    Transaction::begin();
    Transaction::setCompletionBlock([this, key] { events.push_back(key); });
    layer->addAnimation(a, key);
    Transaction::commit();
  };
  make("long", 0.3);
  make("default", 0); // the transaction's default of 0.25 s
  make("short", 0.1);
  advance(0.2);
  EXPECT_EQ(events, std::vector<std::string>{"short"});
  advance(0.05);
  EXPECT_EQ(events, (std::vector<std::string>{"short", "default"}));
  advance(0.05);
  EXPECT_EQ(events, (std::vector<std::string>{"short", "default", "long"}));
  // A transaction without animations completes on the next run-loop turn.
  Transaction::begin();
  Transaction::setCompletionBlock([this] { events.push_back("empty"); });
  Transaction::commit();
  RunLoop::main().drain();
  EXPECT_EQ(events.back(), "empty");
}

TEST_F(AnimationTest, KeyframesStepThroughTheirValues) {
  auto layer = Layer::make();
  auto nudge = KeyframeAnimation::make("transform.translation.x");
  nudge->values = {Float(0), Float(10), Float(0), Float(8), Float(0)};
  nudge->duration = 0.8;
  layer->addAnimation(nudge, "transform.translation.x");
  struct Sample {
    double at;
    Float x;
  };
  double now = 0;
  for (const auto& s : {Sample{0.1, 5}, Sample{0.2, 10}, Sample{0.4, 0}, Sample{0.6, 8}, Sample{0.7, 4}}) {
    advance(s.at - now);
    now = s.at;
    EXPECT_NEAR(number(layer, "transform.translation.x"), s.x, 1e-6) << s.at;
  }
  auto discrete = KeyframeAnimation::make("opacity");
  discrete->values = {Float(0.2), Float(0.6)};
  discrete->calculationMode = KeyframeAnimation::CalculationMode::discrete;
  discrete->duration = 1;
  layer->addAnimation(discrete, "blink");
  advance(0.4);
  EXPECT_NEAR(number(layer, "opacity"), 0.2, 1e-6);
  advance(0.2);
  EXPECT_NEAR(number(layer, "opacity"), 0.6, 1e-6);
}

TEST_F(AnimationTest, KeyPathsReadAndWriteLayerProperties) {
  auto shape = ShapeLayer::make();
  shape->setBounds(Rect(0, 0, 120, 40));
  EXPECT_TRUE(shape->setValueForKeyPath("bounds.size.width", Float(40)));
  EXPECT_EQ(shape->bounds(), Rect(0, 0, 40, 40));
  EXPECT_TRUE(shape->setValueForKeyPath("transform.scale", Float(0.92)));
  EXPECT_NEAR(shape->transform().m11, 0.92, 1e-12);
  EXPECT_NEAR(shape->transform().m22, 0.92, 1e-12);
  EXPECT_TRUE(shape->setValueForKeyPath("strokeEnd", Float(0.5)));
  EXPECT_EQ(shape->strokeEnd, 0.5);
  EXPECT_TRUE(shape->setValueForKeyPath("backgroundColor", Color::red()));
  EXPECT_EQ(shape->backgroundColor, Color::red());
  EXPECT_FALSE(shape->setValueForKeyPath("opacity", Point{1, 2})); // wrong kind
  EXPECT_FALSE(shape->setValueForKeyPath("noSuchKey", Float(1)));
  EXPECT_FALSE(Layer::make()->valueForKeyPath("strokeEnd").has_value()); // only shape layers have it
  auto gradient = GradientLayer::make();
  gradient->locations = {0, 0.1, 0.2};
  auto shimmer = BasicAnimation::make("locations");
  shimmer->fromValue = std::vector<Float>{0, 0.1, 0.2};
  shimmer->toValue = std::vector<Float>{1, 1, 1};
  shimmer->duration = 1.4;
  gradient->addAnimation(shimmer, "shimmer");
  advance(0.7);
  const auto mid = std::get<std::vector<Float>>(*gradient->presentation()->valueForKeyPath("locations"));
  ASSERT_EQ(mid.size(), 3u);
  EXPECT_NEAR(mid[0], 0.5, 1e-6);
  EXPECT_NEAR(mid[2], 0.6, 1e-6);
}

TEST_F(AnimationTest, ViewAnimationChangesTheModelAtOnceAndAnimatesThePresentation) {
  auto view = View::make(Rect(0, 0, 100, 100));
  view->setAlpha(0);
  View::animate(
      0.5,
      [&] {
        view->setAlpha(1);
        view->setFrame(Rect(0, 100, 100, 100));
      },
      [this](bool finished) { events.push_back(finished ? "done" : "cut"); });
  EXPECT_EQ(view->alpha(), 1);
  EXPECT_EQ(view->frame(), Rect(0, 100, 100, 100));
  advance(0.25);
  const auto p = view->layer()->presentation();
  EXPECT_NEAR(p->opacity, 0.5, 1e-6); // ease-in-ease-out is half-way at half time
  EXPECT_NEAR(p->position().y, 100, 1e-6);
  EXPECT_TRUE(events.empty());
  advance(0.25);
  EXPECT_EQ(events, std::vector<std::string>{"done"});
  EXPECT_TRUE(view->layer()->animationKeys().empty());
}

TEST_F(AnimationTest, ViewAnimationDelayHoldsTheOldValueAndAReplacementEndsUnfinished) {
  auto view = View::make(Rect(0, 0, 10, 10));
  View::animate(
      0.3, 0.2, AnimationOptions::curveLinear, [&] { view->setAlpha(0); },
      [this](bool finished) { events.push_back(finished ? "first done" : "first cut"); });
  advance(0.1);
  EXPECT_NEAR(view->layer()->presentation()->opacity, 1, 1e-6); // still waiting
  advance(0.25);
  EXPECT_NEAR(view->layer()->presentation()->opacity, 0.5, 1e-6);
  View::animate(
      0.1, [&] { view->setAlpha(1); },
      [this](bool finished) { events.push_back(finished ? "second done" : "second cut"); });
  RunLoop::main().drain();
  EXPECT_EQ(events, std::vector<std::string>{"first cut"});
  EXPECT_NEAR(view->layer()->presentation()->opacity, 0.5, 1e-6); // starts where the first one was
  advance(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"first cut", "second done"}));
}

TEST_F(AnimationTest, LayoutInsideAnAnimationBlockAnimatesTheNewFrames) {
  auto root = View::make(Rect(0, 0, 300, 300));
  auto box = View::make();
  box->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->addSubview(box);
  auto top = box->topAnchor().constraint(root->topAnchor(), 0);
  LayoutConstraint::activate({top, box->leadingAnchor().constraint(root->leadingAnchor()),
                              box->widthAnchor().constraintEqualToConstant(50),
                              box->heightAnchor().constraintEqualToConstant(50)});
  root->layoutIfNeeded();
  top->setConstant(200);
  View::animate(0.4, 0, AnimationOptions::curveLinear, [&] { root->layoutIfNeeded(); });
  EXPECT_EQ(box->frame().origin.y, 200);
  advance(0.1);
  EXPECT_NEAR(box->layer()->presentation()->frame().origin.y, 50, 1e-6);
}

TEST_F(AnimationTest, SpringOvershootsWithLowDampingAndSettlesOnTheTarget) {
  auto view = View::make(Rect(0, 0, 10, 10));
  Float highest = 0;
  View::animateWithSpring(1, 0, 0.3, 0, AnimationOptions::none, [&] { view->setCenter({100, 0}); });
  for (int i = 0; i < 20; ++i) {
    advance(0.05);
    highest = std::max(highest, view->layer()->presentation()->position().x);
  }
  EXPECT_GT(highest, 105);
  EXPECT_TRUE(view->layer()->animationKeys().empty());
  EXPECT_EQ(view->layer()->presentation()->position().x, 100);
  // Critical damping never passes the target.
  view->setCenter({0, 0});
  highest = 0;
  View::animateWithSpring(1, 0, 1, 0, AnimationOptions::none, [&] { view->setCenter({100, 0}); });
  for (int i = 0; i < 20; ++i) {
    advance(0.05);
    highest = std::max(highest, view->layer()->presentation()->position().x);
  }
  EXPECT_LE(highest, 100 + 1e-9);
}

TEST_F(AnimationTest, KeyframeBlocksRunInTheirRelativeSpans) {
  auto card = View::make(Rect(0, 0, 10, 10));
  View::animateKeyframes(
      1, 0, KeyframeAnimationOptions::none,
      [&] {
        View::addKeyframe(0, 0.5, [&] { card->setAlpha(0.5); });
        View::addKeyframe(0.5, 0.25, [&] { card->setAlpha(0); });
      },
      [this](bool finished) { events.push_back(finished ? "done" : "cut"); });
  EXPECT_EQ(card->alpha(), 0);
  struct Sample {
    double at;
    Float alpha;
  };
  double now = 0;
  for (const auto& s : {Sample{0.25, 0.75}, Sample{0.5, 0.5}, Sample{0.625, 0.25}, Sample{0.9, 0}}) {
    advance(s.at - now);
    now = s.at;
    EXPECT_NEAR(card->layer()->presentation()->opacity, s.alpha, 1e-6) << s.at;
  }
  advance(0.1);
  EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(AnimationTest, TransitionChangesContentAtOnceAndKeepsACrossFadeForItsDuration) {
  auto view = View::make(Rect(0, 0, 10, 10));
  View::transition(
      view, 0.3, AnimationOptions::transitionCrossDissolve, [&] { view->setAlpha(0.4); },
      [this](bool) { events.push_back("done"); });
  EXPECT_EQ(view->alpha(), 0.4f);
  EXPECT_NEAR(view->layer()->presentation()->opacity, 0.4, 1e-6); // content changes are not animated
  const auto t = std::dynamic_pointer_cast<const TransitionAnimation>(view->layer()->animation("transition"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->type, TransitionAnimation::Type::fade);
  EXPECT_EQ(t->duration, 0.3);
  advance(0.29);
  EXPECT_TRUE(events.empty());
  advance(0.01);
  EXPECT_EQ(events, std::vector<std::string>{"done"});
  EXPECT_EQ(view->layer()->animation("transition"), nullptr);
}

TEST_F(AnimationTest, DisabledActionsAndPerformWithoutAnimationSkipAnimation) {
  auto view = View::make(Rect(0, 0, 10, 10));
  View::animate(0.3, [&] {
    Transaction::begin();
    Transaction::setDisableActions(true);
    view->setAlpha(0.5);
    Transaction::commit();
    View::performWithoutAnimation([&] { view->setCenter({40, 40}); });
    view->setBackgroundColor(Color::red());
  });
  EXPECT_EQ(view->layer()->animationKeys(), std::vector<std::string>{"backgroundColor"});
}

TEST(AnimationsSwitch, WithoutADrivenClockAnimationsEndAtOnce) {
  // No virtual clock: the default makes the end state show at once and delivers completions on the next turn.
  ASSERT_TRUE(Animations::completesImmediately());
  auto view = View::make(Rect(0, 0, 10, 10));
  bool finished = false;
  View::animate(
      10, [&] { view->setAlpha(0); }, [&](bool f) { finished = f; });
  EXPECT_EQ(view->layer()->presentation()->opacity, 0);
  EXPECT_FALSE(finished);
  RunLoop::main().drain();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(view->layer()->animationKeys().empty());

  // The switch overrides the default in both directions.
  {
    ScopedVirtualClock clock;
    EXPECT_FALSE(Animations::completesImmediately());
    Animations::setCompletesImmediately(true);
    EXPECT_TRUE(Animations::completesImmediately());
    Animations::useDefault();
  }
  Animations::setCompletesImmediately(false);
  EXPECT_FALSE(Animations::completesImmediately());
  Animations::useDefault();
}

namespace {

/// A fade from 1 to 0 and a stroke drawn from 0 to 1, both linear, each lasting `seconds`.
std::shared_ptr<AnimationGroup> fadeAndStroke(double fadeSeconds, double strokeSeconds) {
  auto fade = BasicAnimation::make("opacity");
  fade->fromValue = Float(1);
  fade->toValue = Float(0);
  fade->duration = fadeSeconds;
  auto stroke = BasicAnimation::make("strokeEnd");
  stroke->fromValue = Float(0);
  stroke->toValue = Float(1);
  stroke->duration = strokeSeconds;
  return AnimationGroup::make({fade, stroke});
}

} // namespace

TEST_F(AnimationTest, GroupRunsItsChildrenTogetherUnderOneKeyAndTellsItsDelegateOnce) {
  auto layer = std::make_shared<ShapeLayer>();
  auto group = fadeAndStroke(1, 1);
  group->duration = 1;
  group->delegate = std::make_shared<Recorder>(events, "group");
  layer->addAnimation(group, "draw");
  group->animations.clear(); // the layer runs its own copy of the children
  EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"draw"});

  struct Sample {
    double at;
    Float opacity;
    Float strokeEnd;
  };
  double now = 0;
  for (const auto& s : {Sample{0.25, 0.75, 0.25}, Sample{0.5, 0.5, 0.5}, Sample{0.9, 0.1, 0.9}}) {
    advance(s.at - now);
    now = s.at;
    EXPECT_NEAR(number(layer, "opacity"), s.opacity, 1e-6) << s.at;
    EXPECT_NEAR(number(layer, "strokeEnd"), s.strokeEnd, 1e-6) << s.at;
  }
  EXPECT_EQ(layer->opacity, 1);
  EXPECT_EQ(layer->strokeEnd, 1);
  advance(0.1);
  EXPECT_EQ(layer->animation("draw"), nullptr);
  EXPECT_NEAR(number(layer, "opacity"), 1, 1e-6);
  EXPECT_EQ(events, (std::vector<std::string>{"group start", "group finished"}));
}

TEST_F(AnimationTest, GroupCutsChildrenAtItsDurationAndPlacesThemByTheirBeginTime) {
  // The stroke would take 2 s but the group lasts 1 s and stays on screen: it stops half drawn.
  // The fade starts 0.5 s into the group and lasts 0.25 s, then leaves the model value.
  auto layer = std::make_shared<ShapeLayer>();
  auto group = fadeAndStroke(0.25, 2);
  group->animations[0]->beginTime = 0.5;
  group->duration = 1;
  group->fillMode = FillMode::forwards;
  group->isRemovedOnCompletion = false;
  layer->addAnimation(group, "draw");

  struct Sample {
    double at;
    Float opacity;
    Float strokeEnd;
  };
  double now = 0;
  for (const auto& s : {Sample{0.25, 1, 0.125}, Sample{0.625, 0.5, 0.3125}, Sample{0.9, 1, 0.45},
                        Sample{1.5, 1, 0.5}, Sample{5, 1, 0.5}}) {
    advance(s.at - now);
    now = s.at;
    EXPECT_NEAR(number(layer, "opacity"), s.opacity, 1e-6) << s.at;
    EXPECT_NEAR(number(layer, "strokeEnd"), s.strokeEnd, 1e-6) << s.at;
  }
  EXPECT_NE(layer->animation("draw"), nullptr);
}

TEST_F(AnimationTest, GroupRepeatsItsChildrenWithItsOwnRepeatCount) {
  auto layer = std::make_shared<ShapeLayer>();
  auto group = fadeAndStroke(1, 1);
  group->duration = 1;
  group->repeatCount = 2;
  group->delegate = std::make_shared<Recorder>(events, "group");
  layer->addAnimation(group, "draw");
  advance(1.25);
  EXPECT_NEAR(number(layer, "strokeEnd"), 0.25, 1e-6);
  EXPECT_NEAR(number(layer, "opacity"), 0.75, 1e-6);
  advance(0.5);
  EXPECT_NEAR(number(layer, "strokeEnd"), 0.75, 1e-6);
  EXPECT_EQ(events, std::vector<std::string>{"group start"});
  advance(0.25);
  EXPECT_EQ(layer->animation("draw"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"group start", "group finished"}));
}

TEST_F(AnimationTest, RemovingAGroupMidwayEndsItUnfinishedAndRestoresEveryChildsModelValue) {
  auto layer = std::make_shared<ShapeLayer>();
  layer->setTransform(Transform3D::makeAffine(AffineTransform::makeRotation(kPi / 4)));
  auto spin = BasicAnimation::make("transform.rotation.z");
  spin->fromValue = Float(0);
  spin->toValue = Float(kPi);
  auto group = fadeAndStroke(1, 1);
  group->animations.push_back(spin); // no duration of its own: it takes the transaction's 0.25 s
  group->duration = 1;
  group->delegate = std::make_shared<Recorder>(events, "group");
  layer->addAnimation(group, "draw");
  advance(0.125);
  EXPECT_NEAR(number(layer, "transform.rotation.z"), kPi / 2, 1e-6);
  advance(0.375);
  EXPECT_NEAR(number(layer, "opacity"), 0.5, 1e-6);
  EXPECT_NEAR(number(layer, "transform.rotation.z"), kPi / 4, 1e-6); // the spin ended: back to the model

  layer->removeAnimation("draw");
  EXPECT_NEAR(number(layer, "opacity"), 1, 1e-6);
  EXPECT_NEAR(number(layer, "strokeEnd"), 1, 1e-6);
  EXPECT_NEAR(number(layer, "transform.rotation.z"), kPi / 4, 1e-6);
  RunLoop::main().drain();
  EXPECT_EQ(events, (std::vector<std::string>{"group start", "group removed"}));
  advance(1);
  EXPECT_EQ(events, (std::vector<std::string>{"group start", "group removed"}));
}

TEST_F(AnimationTest, PushTransitionsKeepTheirSideAndEndAfterTheirDuration) {
  using T = TransitionAnimation;
  for (const T::Subtype side : {T::Subtype::fromTop, T::Subtype::fromBottom}) {
    auto label = View::make<Label>(Rect(0, 0, 80, 20));
    auto push = T::make(T::Type::push, side);
    push->duration = 0.5;
    push->timingFunction = MediaTimingFunction::easeInEaseOut();
    label->layer()->addAnimation(push, std::string(T::name(T::Type::push)));
    label->setText("LIVE"); // the content changes at once; the transition shows it sliding in
    EXPECT_EQ(label->text(), "LIVE");
    const auto running = std::dynamic_pointer_cast<const T>(label->layer()->animation("push"));
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->type, T::Type::push);
    EXPECT_EQ(running->subtype, side);
    advance(0.49);
    EXPECT_NE(label->layer()->animation("push"), nullptr);
    advance(0.02);
    EXPECT_EQ(label->layer()->animation("push"), nullptr);
  }
  EXPECT_EQ(T::make(T::Type::moveIn)->subtype, T::Subtype::fromRight); // the platform's default side
}
