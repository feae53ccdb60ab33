#include "Dazizo/Video/PipProtocols.h"

#include "Dazizo/Video/SharedPlayerView.h"
#include "Dazizo/Video/VideoDiagnostics.h"
#include "platform/avfoundation/PlayerViewController.h"
#include "platform/foundation/Check.h"
#include "platform/ui/ScrollView.h"

namespace dazizo {

namespace {

bool isPlaying(const std::shared_ptr<avfoundation::Player>& player) {
  return player && player->timeControlStatus() == avfoundation::PlayerTimeControlStatus::playing;
}

/// A completion that forgets the adopter's manager, when the adopter is still there.
std::function<void()> forgetManager(PictureInPictureManagerDataSource* adopter, std::weak_ptr<int> lifetime) {
  return [adopter, lifetime = std::move(lifetime)] {
    if (lifetime.lock()) {
      adopter->pipManager = nullptr;
    }
  };
}

} // namespace

void PictureInPictureManagerDataSource::addPipView(const std::shared_ptr<ui::ViewController>& displayController,
                                                   const std::shared_ptr<PictureInPictureManagerDelegate>& delegate,
                                                   std::function<void()> videoReachedEnd) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (pipManager) {
    return;
  }
  const ui::Float width = 0.4 * ui::Screen::main().bounds().width();
  auto manager = PictureInPictureManager::make(displayController, {0, 0, width, width * 9 / 16});
  pipManager = manager;
  manager->delegate = delegate;

  const auto player = SharedAVPlayerManager::player();
  if (!isPlaying(player)) {
    if (player && player->timeControlStatus() == avfoundation::PlayerTimeControlStatus::waitingToPlayAtSpecifiedRate) {
      player->pause();
    }
    pipManager = nullptr;
    return;
  }
  const auto layer = SharedAVPlayerManager::playerLayer();
  if (!layer) {
    pipManager = nullptr;
    return;
  }
  manager->addViewToParent(layer);
  videoReachedEndObservation_ = foundation::NotificationCenter::defaultCenter().addObserver(
      avfoundation::PlayerItem::didPlayToEndTimeNotification, player->currentItem(),
      [videoReachedEnd = std::move(videoReachedEnd)](const foundation::Notification&) {
        if (videoReachedEnd) {
          videoReachedEnd();
        }
      });
  player->play();
}

void PictureInPictureManagerDataSource::removePipView() {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!pipManager) {
    return;
  }
  pipManager->removeViewFromParent(forgetManager(this, lifetime_));
  videoReachedEndObservation_.remove();
}

void PictureInPictureManagerDataSource::cleanupPipView() {
  if (const auto player = SharedAVPlayerManager::player()) {
    player->pause();
  }
  removePipView();
}

void PictureInPictureAdopter::viewMovedOutOfView() {
  const auto player = SharedAVPlayerManager::player();
  if (!isPlaying(player)) {
    return;
  }
  player->pause();
  player->seek(avfoundation::Time::zero(), avfoundation::Time::zero(), avfoundation::Time::zero());
}

void PictureInPictureAdopter::showFullScreen(const std::weak_ptr<ui::ViewController>& presentationController) {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto shared = SharedAVPlayerManager::player();
  const auto address = SharedAVPlayerManager::url();
  if (!shared || !address) {
    video_diagnostics::report("could not get shared player instance");
    return;
  }
  const auto currentTime = shared->currentTime();
  auto controller = ui::ViewController::make<avfoundation::PlayerViewController>();
  auto player = avfoundation::Player::make(*address);
  controller->setPlayer(player);
  player->seek(currentTime, avfoundation::Time::zero(), avfoundation::Time::zero(),
               [weakPlayer = std::weak_ptr(player)](bool) {
                 if (auto started = weakPlayer.lock()) {
                   started->play();
                 }
               });
  shared->pause();

  const auto presenter = presentationController.lock();
  if (!presenter) {
    return;
  }
  presenter->present(controller, true,
                     [weakManager = std::weak_ptr(pipManager), forget = forgetManager(this, lifetime_)] {
                       if (const auto manager = weakManager.lock()) {
                         manager->removeViewFromParent(forget);
                       }
                     });
}

void PictureInPictureHittestManager::analyseView(ui::ScrollView& scrollView) {
  if (state_ != State::start) {
    return;
  }
  const auto hit = scrollView.hitTest({scrollView.frame().width() / 2, scrollView.contentOffset().y});
  if (!hit || hit->tag == 0) {
    return;
  }
  if (hit->tag == SharedPlayerView::tagIdentifier()) {
    removePipWhenAppropriate();
  } else {
    showPipWhenAppropriate();
  }
}

void PictureInPictureHittestManager::showPipWhenAppropriate() {
  if (pipVisibilityState_ != PipVisibilityState::notSeen) {
    return;
  }
  pipVisibilityState_ = PipVisibilityState::seen;
  if (const auto delegate = delegate_.lock()) {
    delegate->showPip();
  }
}

void PictureInPictureHittestManager::removePipWhenAppropriate() {
  if (pipVisibilityState_ != PipVisibilityState::seen) {
    return;
  }
  pipVisibilityState_ = PipVisibilityState::notSeen;
  if (const auto delegate = delegate_.lock()) {
    delegate->removePip();
  }
}

void PictureInPictureHittestManager::stopAnalysis() {
  state_ = State::stop;
  showPipWhenAppropriate();
}

} // namespace dazizo
