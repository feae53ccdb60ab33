#include "Dazizo/ActivityIndicators/CustomSpinnerView.h"

#include "platform/foundation/Check.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"

#include <limits>
#include <numbers>

namespace dazizo {

namespace {
constexpr float kForever = std::numeric_limits<float>::max();

/// One stroke property running 0 to 1 in 2 s, `delay` seconds into a 2.5 s cycle that repeats without end.
std::shared_ptr<ui::Animation> strokeCycle(const std::string& keyPath, double delay) {
  auto stroke = ui::BasicAnimation::make(keyPath);
  stroke->fromValue = ui::Float(0);
  stroke->toValue = ui::Float(1);
  stroke->beginTime = delay;
  stroke->duration = 2;
  stroke->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
  auto cycle = ui::AnimationGroup::make({stroke});
  cycle->duration = 2.5;
  cycle->repeatCount = kForever;
  return cycle;
}

/// One turn every 4 s, without end.
std::shared_ptr<ui::Animation> turning() {
  auto rotation = ui::BasicAnimation::make("transform.rotation.z");
  rotation->fromValue = ui::Float(0);
  rotation->toValue = ui::Float(2 * std::numbers::pi);
  rotation->duration = 4;
  rotation->repeatCount = kForever;
  return rotation;
}
} // namespace

std::shared_ptr<CustomSpinnerView> CustomSpinnerView::make() {
  auto view = std::make_shared<CustomSpinnerView>();
  view->layer()->addSublayer(view->shapeLayer_);
  return view;
}

CustomSpinnerView::CustomSpinnerView()
    : ui::View(ui::Rect{}), strokeEndAnimation_(strokeCycle("strokeEnd", 0)),
      strokeStartAnimation_(strokeCycle("strokeStart", 0.5)), rotationAnimation_(turning()) {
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
  shapeLayer_->addAnimation(strokeEndAnimation_, "strokeEnd");
  shapeLayer_->addAnimation(strokeStartAnimation_, "strokeStart");
  shapeLayer_->addAnimation(rotationAnimation_, "rotation");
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
