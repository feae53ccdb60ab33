#include "Dazizo/Video/PictureInPictureManager.h"

#include "platform/foundation/Check.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Screen.h"

#include <cmath>
#include <cstdio>

namespace dazizo {

namespace {

constexpr double kAnimationDuration = 0.3;
constexpr ui::Float kFlingSpeed = 1000;

} // namespace

std::shared_ptr<PictureInPictureManager> PictureInPictureManager::make(
    const std::shared_ptr<ui::ViewController>& displayController, ui::Rect videoBounds) {
  return std::make_shared<PictureInPictureManager>(displayController, videoBounds);
}

PictureInPictureManager::PictureInPictureManager(const std::shared_ptr<ui::ViewController>& displayController,
                                                 ui::Rect videoBounds)
    : displayController_(displayController), videoBounds_(videoBounds) {
  displayImpactGenerator_.prepare();
  snapImpactGenerator_.prepare();
}

ui::Rect PictureInPictureManager::homeFrame() const {
  const auto controller = displayController();
  const ui::Float viewHeight = controller ? controller->view()->bounds().height() : 0;
  return {ui::Screen::main().bounds().width() - videoBounds_.width() - 20, viewHeight - 20 - videoBounds_.height(),
          videoBounds_.width(), videoBounds_.height()};
}

ui::Rect PictureInPictureManager::frameAllowed() {
  if (!frameAllowed_) {
    const auto controller = displayController();
    const ui::Float viewHeight = controller ? controller->view()->frame().height() : 0;
    const ui::Float band = 0.4 * viewHeight;
    const ui::Float windowPart = 0.7 * videoBounds_.height();
    frameAllowed_ = ui::Rect(0, viewHeight - band, ui::Screen::main().bounds().width(),
                             windowPart < band ? band - windowPart : band);
  }
  return *frameAllowed_;
}

ui::DynamicAnimator& PictureInPictureManager::dynamicAnimator() {
  if (!dynamicAnimator_) {
    const auto controller = displayController();
    dynamicAnimator_ = std::make_shared<ui::DynamicAnimator>(controller ? controller->view() : nullptr);
  }
  return *dynamicAnimator_;
}

std::shared_ptr<ZMView> PictureInPictureManager::containerViewInstance() {
  auto container = makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::clear)));
  container->layer()->cornerRadius = 5;
  container->layer()->masksToBounds = true;
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addTarget(shared_from_this(), &PictureInPictureManager::handleTap);
  container->addGestureRecognizer(tap);
  return container;
}

void PictureInPictureManager::addViewToParent(const std::shared_ptr<ui::Layer>& videoLayer) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (containerView_) {
    removeViewFromParent();
    return;
  }
  const auto controller = displayController();
  if (!controller) {
    return;
  }
  const auto home = homeFrame();
  auto container = containerViewInstance();
  container->setFrame(home);
  controller->view()->addSubview(container);
  container->layer()->addSublayer(videoLayer);

  ui::Transaction::begin();
  auto grow = ui::BasicAnimation::make("transform.scale");
  grow->fromValue = ui::Float(0);
  grow->toValue = ui::Float(1);
  grow->duration = kAnimationDuration;
  ui::Transaction::setCompletionBlock([weak = weak_from_this()] {
    if (auto self = weak.lock()) {
      self->displayImpactGenerator_.impactOccurred();
    }
  });
  videoLayer->addAnimation(grow, "insertionAnimation");
  ui::Transaction::commit();

  videoLayer->setFrame({0, 0, home.width(), home.height()});
  auto pan = std::make_shared<ui::PanGestureRecognizer>();
  pan->addTarget(shared_from_this(), &PictureInPictureManager::handlePanGesture);
  container->addGestureRecognizer(pan);
  containerView_ = container;
}

void PictureInPictureManager::removeViewFromParent(std::function<void()> completionHandler) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!containerView_) {
    return;
  }
  const auto container = containerView_;
  for (const auto& recognizer : std::vector(container->gestureRecognizers())) {
    container->removeGestureRecognizer(recognizer.get());
  }
  dynamicAnimator().removeAllBehaviors();
  const std::weak_ptr<PictureInPictureManager> weak = weak_from_this();
  ui::View::animate(
      kAnimationDuration,
      [weak, container] {
        if (weak.lock()) {
          container->setTransform(ui::AffineTransform::makeScale(0.1, 0.1));
        }
      },
      [weak, container, completionHandler = std::move(completionHandler)](bool) {
        const auto self = weak.lock();
        if (!self) {
          return;
        }
        if (container->superview()) {
          container->removeFromSuperview();
        }
        if (const auto delegate = self->delegate.lock()) {
          delegate->viewMovedOutOfView();
        }
        self->containerView_ = nullptr;
        if (completionHandler) {
          completionHandler();
        }
      });
}

void PictureInPictureManager::handleTap(ui::GestureRecognizer&) {
  if (const auto delegate = this->delegate.lock()) {
    delegate->pipViewTapped();
  }
}

void PictureInPictureManager::handlePanGesture(ui::GestureRecognizer& gesture) {
  const auto controller = displayController();
  auto* pan = dynamic_cast<ui::PanGestureRecognizer*>(&gesture);
  if (!containerView_ || !controller || !pan) {
    return;
  }
  const auto home = homeFrame();
  const auto* reference = controller->view().get();
  switch (gesture.state()) {
  case ui::GestureRecognizerState::began:
    dynamicAnimator().removeAllBehaviors();
    break;
  case ui::GestureRecognizerState::changed: {
    const auto translation = pan->translation(reference);
    const auto center = containerView_->center();
    containerView_->setCenter({center.x + translation.x, center.y + translation.y});
    pan->setTranslation({0, 0}, reference);
    if (!containerView_->frame().intersects(frameAllowed())) {
      auto snap = std::make_shared<ui::SnapBehavior>(containerView_, ui::Point{home.midX(), home.midY()});
      snap->damping = 0.9;
      dynamicAnimator().removeAllBehaviors();
      dynamicAnimator().addBehavior(snap);
      snapImpactGenerator_.impactOccurred();
    }
    break;
  }
  case ui::GestureRecognizerState::ended: {
    const auto velocity = pan->velocity(reference);
    const ui::Float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    if (speed <= kFlingSpeed || !containerView_->frame().intersects(frameAllowed())) {
      break;
    }
    auto push = std::make_shared<ui::PushBehavior>(std::vector<std::shared_ptr<ui::View>>{containerView_},
                                                   ui::PushBehavior::Mode::instantaneous);
    push->setPushDirection(velocity);
    push->setMagnitude(std::abs(speed / 50));
    dynamicAnimator().addBehavior(push);
    push->action = [weakContainer = std::weak_ptr<ZMView>(containerView_), weakSelf = weak_from_this(),
                    weakPush = std::weak_ptr<ui::PushBehavior>(push)] {
      const auto container = weakContainer.lock();
      const auto self = weakSelf.lock();
      if (!container || !self || container->frame().intersects(self->frameAllowed())) {
        return;
      }
      if (const auto delegate = self->delegate.lock()) {
        delegate->viewMovedOutOfView();
      }
      if (const auto behavior = weakPush.lock()) {
        behavior->action = nullptr;
      }
    };
    break;
  }
  default:
    std::printf("no handler for this case\n");
    break;
  }
}

} // namespace dazizo
