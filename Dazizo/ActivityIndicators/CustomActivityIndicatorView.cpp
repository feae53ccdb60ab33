#include "Dazizo/ActivityIndicators/CustomActivityIndicatorView.h"

#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Theme/Font.h"
#include "platform/foundation/Check.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewAnimation.h"

namespace dazizo {

namespace {
constexpr ui::Rect kTriangleFrame{{7.5, 40}, {45, 25}};
constexpr ui::Float kRise = 15;

ui::BezierPath upwardTriangle(const ui::Rect& rect) {
  ui::BezierPath path;
  path.moveTo({0, rect.size.height});
  path.addLineTo({rect.size.width, rect.size.height});
  path.addLineTo({rect.size.width / 2, 0});
  path.addLineTo({0, rect.size.height});
  path.close();
  return path;
}

void moveUp(ui::View& view) {
  const ui::Point c = view.center();
  view.setCenter({c.x, c.y - kRise});
}
} // namespace

TriangleView::TriangleView(const ui::Rect& frame, ui::Color color) : ui::View(frame), color_(std::move(color)) {}

void TriangleView::draw(const ui::Rect& rect, ui::GraphicsContext& context) {
  const ui::BezierPath path = upwardTriangle(rect);
  context.setFillColor(color_.resolvedColor(traitCollection()));
  context.fill(path);
  auto mask = std::make_shared<ui::ShapeLayer>();
  mask->path = path;
  layer()->mask = mask;
}

LightBlueTriangleView::LightBlueTriangleView(const ui::Rect& frame)
    : TriangleView(frame, Colors::mf(MFColors::brightSkyBlue).uiColor()) {}

DarkBlueTriangleView::DarkBlueTriangleView(const ui::Rect& frame)
    : TriangleView(frame, Colors::mf(MFColors::darkSlateBlue).uiColor()) {}

std::shared_ptr<DarkBlueTriangleView> DarkBlueTriangleView::make(const ui::Rect& frame) {
  auto view = std::make_shared<DarkBlueTriangleView>(frame);
  auto label = std::make_shared<ui::Label>(ui::Rect{{18, 8}, {8, 16}});
  label->setText("D");
  label->setFont(Font::mf(MFFont::itfRupee, ZMFontSizes::fontSize16).uiFont());
  label->setTextColor(Colors::mf(MFColors::white).uiColor());
  view->addSubview(label);
  return view;
}

CustomActivityIndicatorView::CustomActivityIndicatorView(const ui::Rect& frame)
    : ui::ActivityIndicatorView(ui::ActivityIndicatorStyle::medium) {
  setFrame(frame);
  color = ui::Color::clear();
  setHidesWhenStopped(true);
  lightBlueTriangleView_ = std::make_shared<LightBlueTriangleView>(kTriangleFrame);
  darkBlueTriangleView_ = DarkBlueTriangleView::make(kTriangleFrame);
  for (const auto& triangle : {lightBlueTriangleView_, darkBlueTriangleView_}) {
    triangle->layer()->cornerRadius = 3;
    triangle->setClipsToBounds(true);
  }
  logoImageview_ = std::make_shared<ui::View>(ui::Rect{bounds().origin, {60, 60}});
  logoImageview_->setBackgroundColor(Colors::mf(MFColors::white).uiColor());
  auto& badgeLayer = *logoImageview_->layer();
  badgeLayer.cornerRadius = 30;
  badgeLayer.masksToBounds = false;
  badgeLayer.shadowColor = ui::Color::white(0, 0.18);
  badgeLayer.shadowOffset = {0, 0};
  badgeLayer.shadowOpacity = 1;
  badgeLayer.shadowPath = ui::BezierPath::roundedRect({bounds().origin, {63, 63}}, 64);
  logoImageview_->addSubview(lightBlueTriangleView_);
  logoImageview_->addSubview(darkBlueTriangleView_);
  logoImageview_->bringSubviewToFront(darkBlueTriangleView_.get());
}

void CustomActivityIndicatorView::startAnimating() {
  DUDUV_DCHECK_MAIN_THREAD();
  if (isAnimating()) {
    return;
  }
  ui::ActivityIndicatorView::startAnimating();
  std::weak_ptr<CustomActivityIndicatorView> weak = std::static_pointer_cast<CustomActivityIndicatorView>(sharedView());
  observers_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
      ui::Application::willEnterForegroundNotification, [weak](const foundation::Notification&) {
        if (auto indicator = weak.lock()) {
          indicator->handleAnimationForApplicationForegroundEnter();
        }
      }));
  color = ui::Color::clear();
  auto container = std::make_shared<ui::View>(ui::Rect{bounds().origin, {64, 64}});
  container->setBackgroundColor(ui::Color::clear());
  const ui::Rect b = bounds();
  logoImageview_->setCenter({b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2});
  container->addSubview(logoImageview_);
  addSubview(container);
  loopAnimation();
}

void CustomActivityIndicatorView::loopAnimation() {
  // A restart begins from the first frame, not from where the running loop has got to.
  for (const auto& triangle : {lightBlueTriangleView_, darkBlueTriangleView_}) {
    triangle->layer()->removeAllAnimations();
    triangle->setAlpha(0);
  }
  lightBlueTriangleView_->setCenter({lightBlueTriangleView_->center().x, 40});
  darkBlueTriangleView_->setCenter({darkBlueTriangleView_->center().x, 46});
  std::weak_ptr<CustomActivityIndicatorView> weak = std::static_pointer_cast<CustomActivityIndicatorView>(sharedView());
  const auto step = [weak](auto change) {
    return [weak, change] {
      if (auto indicator = weak.lock()) {
        change(*indicator);
      }
    };
  };
  ui::View::animateKeyframes(
      2.0, 0, ui::KeyframeAnimationOptions::repeat | ui::KeyframeAnimationOptions::calculationModeCubic, [&] {
        ui::View::addKeyframe(0, 0.2, step([](CustomActivityIndicatorView& v) {
                                moveUp(*v.lightBlueTriangleView_);
                                v.lightBlueTriangleView_->setAlpha(1);
                              }));
        ui::View::addKeyframe(0.05, 0.25, step([](CustomActivityIndicatorView& v) {
                                moveUp(*v.darkBlueTriangleView_);
                                v.darkBlueTriangleView_->setAlpha(1);
                              }));
        ui::View::addKeyframe(0.5, 0.25, step([](CustomActivityIndicatorView& v) {
                                v.lightBlueTriangleView_->setAlpha(0);
                                moveUp(*v.lightBlueTriangleView_);
                              }));
        ui::View::addKeyframe(0.6, 0.25, step([](CustomActivityIndicatorView& v) {
                                v.darkBlueTriangleView_->setAlpha(0);
                                moveUp(*v.darkBlueTriangleView_);
                              }));
      });
}

void CustomActivityIndicatorView::handleAnimationForApplicationForegroundEnter() {
  if (isAnimating()) {
    loopAnimation();
  }
}

void CustomActivityIndicatorView::stopAnimating() {
  DUDUV_DCHECK_MAIN_THREAD();
  ui::ActivityIndicatorView::stopAnimating();
  observers_.clear();
  const auto mounted = subviews();
  for (const auto& view : mounted) {
    const auto inner = view->subviews();
    for (const auto& child : inner) {
      child->removeFromSuperview();
    }
    view->removeFromSuperview();
  }
}

rx::Binder<bool> CustomActivityIndicatorView::isAnimatingBinder() {
  return rx::Binder<bool>(std::static_pointer_cast<CustomActivityIndicatorView>(sharedView()),
                          [](CustomActivityIndicatorView& indicator, const bool& animating) {
                            animating ? indicator.startAnimating() : indicator.stopAnimating();
                          });
}

} // namespace dazizo
