#include "Dazizo/ActivityIndicators/CustomSpinnerView.h"

#include "platform/foundation/Check.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"

#include <limits>
#include <numbers>

namespace dazizo {

namespace {
constexpr float kForever = std::numeric_limits<float>::max();

/// One stroke property running 0 to 1 over 2 s of a 2.5 s cycle, starting `delay` seconds into the cycle and
/// holding its end for the rest (the platform has no animation groups: the cycle is one key-frame animation).
std::shared_ptr<ui::KeyframeAnimation> strokeCycle(const std::string& keyPath, double delay) {
  constexpr double cycle = 2.5;
  constexpr double run = 2.0;
  auto animation = ui::KeyframeAnimation::make(keyPath);
  animation->duration = cycle;
  animation->repeatCount = kForever;
  if (delay > 0) {
    animation->values = {ui::Float(0), ui::Float(0), ui::Float(1)};
    animation->keyTimes = {0, ui::Float(delay / cycle), ui::Float((delay + run) / cycle)};
    animation->timingFunctions = {ui::MediaTimingFunction::linear(), ui::MediaTimingFunction::easeInEaseOut()};
  } else {
    animation->values = {ui::Float(0), ui::Float(1), ui::Float(1)};
    animation->keyTimes = {0, ui::Float(run / cycle), 1};
    animation->timingFunctions = {ui::MediaTimingFunction::easeInEaseOut(), ui::MediaTimingFunction::linear()};
  }
  return animation;
}
} // namespace

std::shared_ptr<CustomSpinnerView> CustomSpinnerView::make() {
  auto view = std::make_shared<CustomSpinnerView>();
  view->layer()->addSublayer(view->shapeLayer_);
  return view;
}

CustomSpinnerView::CustomSpinnerView() : ui::View(ui::Rect{}) {
  setBackgroundColor(ui::Color::clear());
  shapeLayer_->lineWidth = 2;
  setFillColor(Colors::mf(MFColors::white).uiColor());
}

void CustomSpinnerView::setFillColor(const ui::Color& color, Colors strokeColor) {
  fillColor_ = color;
  strokeColor_ = strokeColor;
  applyColors();
}

void CustomSpinnerView::applyColors() {
  shapeLayer_->fillColor = fillColor_.resolvedColor(traitCollection());
  shapeLayer_->strokeColor = strokeColor_.uiColor().resolvedColor(traitCollection());
}

void CustomSpinnerView::traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) {
  ui::View::traitCollectionDidChange(previous);
  applyColors();
}

void CustomSpinnerView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (const auto parent = superview()) {
    const ui::Rect b = parent->bounds();
    setCenter({b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2});
  } else {
    setCenter({0, 0});
  }
  shapeLayer_->path = ui::BezierPath::arc({0, 0}, 10, 0, 2 * std::numbers::pi, true);
}

void CustomSpinnerView::startAnimating() {
  DUDUV_DCHECK_MAIN_THREAD();
  shapeLayer_->addAnimation(strokeCycle("strokeEnd", 0), "strokeEnd");
  shapeLayer_->addAnimation(strokeCycle("strokeStart", 0.5), "strokeStart");
  auto rotation = ui::BasicAnimation::make("transform.rotation.z");
  rotation->fromValue = ui::Float(0);
  rotation->toValue = ui::Float(2 * std::numbers::pi);
  rotation->duration = 4;
  rotation->repeatCount = kForever;
  shapeLayer_->addAnimation(rotation, "rotation");
}

void CustomSpinnerView::stopAnimating() {
  shapeLayer_->removeAllAnimations();
}

CustomPaginationActivityIndicatorView::CustomPaginationActivityIndicatorView(const ui::Rect& frame)
    : ui::ActivityIndicatorView(ui::ActivityIndicatorStyle::medium) {
  setFrame(frame);
  setHidesWhenStopped(true);
  setFillColor(Colors::mf(MFColors::backgroundColor).uiColor());
}

const std::shared_ptr<CustomSpinnerView>& CustomPaginationActivityIndicatorView::spinnerView() {
  if (!spinnerView_) {
    spinnerView_ = CustomSpinnerView::make();
  }
  return spinnerView_;
}

void CustomPaginationActivityIndicatorView::setFillColor(const ui::Color& color, Colors strokeColor) {
  spinnerView()->setFillColor(color, strokeColor);
}

void CustomPaginationActivityIndicatorView::startAnimating() {
  DUDUV_DCHECK_MAIN_THREAD();
  ui::ActivityIndicatorView::startAnimating();
  addSubview(spinnerView());
  spinnerView()->startAnimating();
  std::weak_ptr<CustomPaginationActivityIndicatorView> weak =
      std::static_pointer_cast<CustomPaginationActivityIndicatorView>(sharedView());
  observers_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
      ui::Application::willEnterForegroundNotification, [weak](const foundation::Notification&) {
        if (auto indicator = weak.lock()) {
          indicator->handleAnimationForApplicationForegroundEnter();
        }
      }));
}

void CustomPaginationActivityIndicatorView::handleAnimationForApplicationForegroundEnter() {
  if (isAnimating()) {
    spinnerView()->stopAnimating();
    spinnerView()->startAnimating();
  }
}

void CustomPaginationActivityIndicatorView::stopAnimating() {
  DUDUV_DCHECK_MAIN_THREAD();
  ui::ActivityIndicatorView::stopAnimating();
  spinnerView()->stopAnimating();
  observers_.clear();
  spinnerView()->removeFromSuperview();
  spinnerView()->layer()->removeAllAnimations();
}

rx::Binder<bool> CustomPaginationActivityIndicatorView::isAnimatingBinder() {
  return rx::Binder<bool>(std::static_pointer_cast<CustomPaginationActivityIndicatorView>(sharedView()),
                          [](CustomPaginationActivityIndicatorView& indicator, const bool& animating) {
                            animating ? indicator.startAnimating() : indicator.stopAnimating();
                          });
}

} // namespace dazizo
