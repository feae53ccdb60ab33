#include "Dazizo/LayoutHelpers/LayerAnimations.h"

#include "platform/ui/Animation.h"

#include <limits>
#include <numbers>

namespace dazizo::layer_ext {

using ui::BasicAnimation;
using ui::MediaTimingFunction;
using ui::Transaction;

namespace {
/// Runs `add` inside a transaction whose completion block calls `completion` (if any).
void inTransaction(const Completion& completion, const std::function<void()>& add) {
  Transaction::begin();
  Transaction::setCompletionBlock([completion] {
    if (completion) {
      completion();
    }
  });
  add();
  Transaction::commit();
}
} // namespace

void reset(ui::Layer& layer) {
  layer.removeFromSuperlayer();
  layer.removeAllAnimations();
}

void animateWidthTo(ui::Layer& layer, std::optional<ui::Float> width, Completion completion) {
  const ui::Rect bounds = layer.bounds();
  const ui::Float target = width.value_or(bounds.size.height);
  inTransaction(completion, [&] {
    auto animation = BasicAnimation::make("bounds.size.width");
    animation->fromValue = bounds.size.width;
    animation->toValue = target;
    animation->duration = 0.3;
    animation->timingFunction = MediaTimingFunction::easeInEaseOut();
    layer.addAnimation(animation, "widthAnimation");
  });
  layer.setBounds({bounds.origin, {target, bounds.size.height}});
}

std::shared_ptr<ui::BasicAnimation> getCornerRadiusAnimationLayer(const ui::Layer& layer, ui::Float radius) {
  auto animation = BasicAnimation::make("cornerRadius");
  animation->fromValue = layer.cornerRadius;
  animation->toValue = radius;
  animation->duration = 0.05;
  animation->timingFunction = MediaTimingFunction::easeIn();
  return animation;
}

void chamferEdgesTo(ui::Layer& layer, std::optional<ui::Float> radius) {
  layer.addAnimation(getCornerRadiusAnimationLayer(layer, radius.value_or(layer.bounds().size.height / 2)),
                     "cornerRadius");
}

void spinIndefinitely(ui::Layer& layer) {
  inTransaction({}, [&] {
    auto animation = BasicAnimation::make("transform.rotation.z");
    animation->fromValue = ui::Float(0);
    animation->toValue = ui::Float(2 * std::numbers::pi);
    animation->duration = 0.7;
    animation->repeatCount = std::numeric_limits<float>::max();
    animation->timingFunction = MediaTimingFunction::linear();
    layer.addAnimation(animation, "spinIndefinitelyAnimation");
  });
  layer.setAnchorPoint({0.5, 0.5});
}

void spinFor(ui::Layer& layer, double duration) {
  Transaction::begin();
  Transaction::setCompletionBlock([] {});
  Transaction::commit();
  auto animation = BasicAnimation::make("transform.rotation.z");
  animation->byValue = ui::Float(std::numbers::pi / 2);
  animation->duration = duration;
  animation->timingFunction = MediaTimingFunction::easeOut();
  animation->isRemovedOnCompletion = false;
  animation->fillMode = ui::FillMode::forwards;
  layer.addAnimation(animation, "transform.rotation.z");
}

void nudgeRight(ui::Layer& layer) {
  auto animation = ui::KeyframeAnimation::make("transform.translation.x");
  animation->values = {ui::Float(0), ui::Float(10), ui::Float(0), ui::Float(8), ui::Float(0)};
  animation->duration = 0.8;
  animation->timingFunction = MediaTimingFunction::easeOut();
  layer.addAnimation(animation, "transform.translation.x");
}

void shake(ui::Layer& layer, Completion completion) {
  const ui::Point at = layer.position();
  inTransaction(completion, [&] {
    auto animation = BasicAnimation::make("position");
    animation->fromValue = ui::Point{at.x - 10, at.y};
    animation->toValue = ui::Point{at.x + 10, at.y};
    animation->duration = 0.1;
    animation->autoreverses = true;
    animation->repeatCount = 2;
    animation->timingFunction = MediaTimingFunction::linear();
    layer.addAnimation(animation, "shakeAnimation");
  });
}

void addStrokeEndAnimation(ui::Layer& layer, double animationDuration, Completion completion) {
  inTransaction(completion, [&] {
    auto animation = BasicAnimation::make("strokeEnd");
    animation->fromValue = ui::Float(0);
    animation->toValue = ui::Float(1);
    animation->duration = animationDuration;
    animation->timingFunction = MediaTimingFunction::easeIn();
    animation->fillMode = ui::FillMode::forwards;
    layer.addAnimation(animation, "strokeEndAnimation");
  });
}

void animateStrokeEnd(ui::ShapeLayer& layer, ui::Float from, ui::Float to, Completion completion) {
  inTransaction(completion, [&] {
    auto animation = BasicAnimation::make("strokeEnd");
    animation->fromValue = from;
    animation->toValue = to;
    animation->timingFunction = MediaTimingFunction::easeInEaseOut();
    layer.addAnimation(animation, "animateStrokeEnd");
  });
  layer.strokeEnd = to;
}

void animateStrokeEnd(ui::ShapeLayer& layer, Completion completion) {
  animateStrokeEnd(layer, layer.strokeEnd, 1, std::move(completion));
}

void applyZeplinShadow(ui::Layer& layer, const ui::Color& color, float alpha, ui::Float x, ui::Float y, ui::Float blur,
                       ui::Float spread) {
  layer.shadowColor = color.cgColor();
  layer.shadowOpacity = alpha;
  layer.shadowOffset = {x, y};
  layer.shadowRadius = blur / 2;
  if (spread == 0) {
    layer.shadowPath = std::nullopt;
    return;
  }
  const ui::Rect bounds = layer.bounds();
  layer.shadowPath = ui::BezierPath::rect({bounds.origin.x - spread, bounds.origin.y - spread,
                                           bounds.size.width + 2 * spread, bounds.size.height + 2 * spread});
}

} // namespace dazizo::layer_ext
