#include "Dazizo/Video/SharedPlayerView.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Shadows/ViewEffects.h"
#include "Dazizo/Video/SharedAVPlayerManager.h"
#include "Dazizo/Video/VideoDiagnostics.h"
#include "Dazizo/Video/WeakHandler.h"
#include "platform/foundation/Check.h"
#include "platform/rx/KeyValueObserving.h"
#include "platform/ui/Application.h"
#include "platform/ui/ViewPropertyAnimator.h"

#include <cmath>

namespace dazizo {

namespace {

constexpr double kControlsVisibleSeconds = 3.0;
constexpr double kControlsFadeSeconds = 0.3;

ButtonStyle controlStyle() {
  return ButtonStyle(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize12), Colors::mf(MFColors::clear),
                     Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::coolGrey));
}

std::shared_ptr<ZMButton> makeControl() {
  auto button = makeStyled<ZMButton>(controlStyle());
  button->setTranslatesAutoresizingMaskIntoConstraints(false);
  return button;
}

std::string twoDigits(long long value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

const avfoundation::Time kZero = avfoundation::Time::zero();

} // namespace

std::shared_ptr<SharedPlayerView> SharedPlayerView::make() {
  auto view = std::make_shared<SharedPlayerView>();
  view->setupViews();
  return view;
}

SharedPlayerView::SharedPlayerView()
    : playButton_(makeControl()), muteButton_(makeControl()), fullScreenButton_(makeControl()),
      activityIndicator_(ui::View::make<ui::ActivityIndicatorView>(ui::ActivityIndicatorStyle::white)),
      remainingTimeLabel_(
          makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12),
                                         Colors::mf(MFColors::foreverWhite), Colors::mf(MFColors::clear)))),
      gradientComponentView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::clear)))) {
  tag = tagIdentifier();
}

SharedPlayerView::~SharedPlayerView() {
  reset();
}

int SharedPlayerView::tagIdentifier() {
  return view_tags::rawValue(ViewTags::sharedPlayerView);
}

void SharedPlayerView::setupViews() {
  layer()->masksToBounds = true;
  // The backdrop of the picture stays dark in the dark appearance too (the palette's dark turns light there).
  ui::TraitCollection light;
  light.userInterfaceStyle = ui::UserInterfaceStyle::light;
  setBackgroundColor(Colors::mf(MFColors::dark).uiColor().resolvedColor(light));

  gradientComponentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  gradientComponentView_->setAlpha(1);
  addSubview(gradientComponentView_);
  const auto overlay = gradientComponentView_;

  fullScreenButton_->setImage(kit_image::fullscreenIcon());
  playButton_->setImage(kit_image::pauseIcon());
  playButton_->setImage(kit_image::playIcon(), ui::ControlState::selected);
  playButton_->imageView()->contentMode = ui::ContentMode::scaleAspectFit;
  view_ext::addShadow(*playButton_, Colors::mf(MFColors::cardShadow).uiColor(), false);
  muteButton_->setImage(kit_image::unmuteIcon());
  muteButton_->setImage(kit_image::muteIcon(), ui::ControlState::selected);
  remainingTimeLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
  activityIndicator_->setTranslatesAutoresizingMaskIntoConstraints(false);
  activityIndicator_->setHidesWhenStopped(true);
  activityIndicator_->stopAnimating();

  for (const auto& subview : std::vector<std::shared_ptr<ui::View>>{fullScreenButton_, playButton_, muteButton_,
                                                                    remainingTimeLabel_, activityIndicator_}) {
    overlay->addSubview(subview);
  }
  view_ext::pinEdges(*overlay, *this);
  ui::LayoutConstraint::activate({
      fullScreenButton_->widthAnchor().constraintEqualToConstant(30),
      fullScreenButton_->heightAnchor().constraintEqualToConstant(30),
      fullScreenButton_->topAnchor().constraint(overlay->topAnchor()),
      fullScreenButton_->rightAnchor().constraint(overlay->rightAnchor()),
      playButton_->widthAnchor().constraintEqualToConstant(56),
      playButton_->heightAnchor().constraintEqualToConstant(56),
      playButton_->centerXAnchor().constraint(overlay->centerXAnchor()),
      playButton_->centerYAnchor().constraint(overlay->centerYAnchor()),
      muteButton_->widthAnchor().constraintEqualToConstant(30),
      muteButton_->heightAnchor().constraintEqualToConstant(30),
      muteButton_->bottomAnchor().constraint(overlay->bottomAnchor()),
      muteButton_->leftAnchor().constraint(overlay->leftAnchor()),
      remainingTimeLabel_->bottomAnchor().constraint(overlay->bottomAnchor(), -6),
      remainingTimeLabel_->rightAnchor().constraint(overlay->rightAnchor(), -6),
      remainingTimeLabel_->leadingAnchor().constraintGreaterThanOrEqual(muteButton_->trailingAnchor(), 10),
      activityIndicator_->leadingAnchor().constraint(overlay->leadingAnchor(), 5),
      activityIndicator_->topAnchor().constraint(overlay->topAnchor(), 5),
  });
}

SharedPlayerViewInputModel SharedPlayerView::makeInput() {
  return SharedPlayerViewInputModel{
      .playButton = rxui::tap(playButton_).asDriverOrEmpty(),
      .muteButton = rxui::tap(muteButton_).asDriverOrEmpty(),
      .fullScreenButton = rxui::tap(fullScreenButton_).asDriverOrEmpty(),
      .behaviorSubjectDownloadImage = behaviorSubjectDownloadImage_.asObservable().asDriverOrEmpty(),
      .driverVideoReachedEnd = publishSubjectVideoReachedEnd_.asObservable().asDriverOrEmpty(),
      .homeScreenPressed = publishSubjectHomeButtonPressed_.asObservable().asDriverOrEmpty(),
  };
}

void SharedPlayerView::bind(const SharedPlayerViewOutputModel& output) {
  auto& bag = *disposeBag_;
  const std::weak_ptr<SharedPlayerView> weak = std::static_pointer_cast<SharedPlayerView>(shared_from_this());
  const auto withView = [weak](auto action) { return video_binding::weakly(weak, action); };
  output.driverLayerPlaceholderImage
      .drive(withView([](SharedPlayerView& view, const std::optional<ui::Image>& image) {
        if (image && view.imageLayer_) {
          view.imageLayer_->contents = *image;
        }
      }))
      .disposed(bag);
  output.driverState
      .drive(withView([](SharedPlayerView& view, const std::optional<PlayerStateChange>& change) {
        if (!change) {
          return;
        }
        switch (change->state) {
        case PlayerState::preplay:
          view.handlePreplay(*change->model);
          break;
        case PlayerState::play:
          view.handlePlay(*change->model);
          break;
        case PlayerState::pause:
          view.handlePause();
          break;
        }
      }))
      .disposed(bag);
  output.driverDelegate
      .drive(withView([](SharedPlayerView& view, const std::weak_ptr<SharedPlayerViewDelegate>& delegate) {
        view.sharedPlayerViewDelegate_ = delegate;
      }))
      .disposed(bag);
  output.driverShouldPlay.drive(withView([](SharedPlayerView& view, const rx::Unit&) { view.showControls(); }))
      .disposed(bag);
  output.driverShouldMute.drive(withView([](SharedPlayerView& view, const rx::Unit&) { view.toggleMute(); }))
      .disposed(bag);
  output.driverShouldEnableFullScreen
      .drive(withView([](SharedPlayerView& view, const std::string& url) {
        if (const auto delegate = view.sharedPlayerViewDelegate_.lock()) {
          delegate->presentAVPlayerController(url, [] {});
        }
      }))
      .disposed(bag);
  output.driverSeekToBeginning
      .drive([weak](const rx::Unit&) {
        if (const auto view = weak.lock(); view && SharedAVPlayerManager::player()) {
          view->seekToBeginning();
        } else {
          video_diagnostics::report("could not get av player");
        }
      })
      .disposed(bag);
}

void SharedPlayerView::showControls() {
  if (controlHiddenTimer_) {
    controlHiddenTimer_->invalidate();
  }
  animateControls(1, {});
  const std::weak_ptr<SharedPlayerView> weak = std::static_pointer_cast<SharedPlayerView>(shared_from_this());
  controlHiddenTimer_ =
      foundation::Timer::scheduledTimer(kControlsVisibleSeconds, false, [weak](foundation::Timer& timer) {
        if (const auto view = weak.lock()) {
          const std::weak_ptr<foundation::Timer> firing = timer.shared_from_this();
          view->animateControls(0, [firing](ui::ViewAnimatingPosition) {
            if (const auto done = firing.lock()) {
              done->invalidate();
            }
          });
        }
      });
}

void SharedPlayerView::animateControls(ui::Float alpha, std::function<void(ui::ViewAnimatingPosition)> completion) {
  const std::weak_ptr<ZMView> overlay = gradientComponentView_;
  ui::ViewPropertyAnimator::runningPropertyAnimator(
      kControlsFadeSeconds, 0, ui::AnimationOptions::allowUserInteraction,
      [overlay, alpha] {
        if (const auto view = overlay.lock()) {
          view->setAlpha(alpha);
        }
      },
      std::move(completion));
}

void SharedPlayerView::toggleMute() {
  if (const auto player = SharedAVPlayerManager::player()) {
    player->setMuted(!player->isMuted());
    muteButton_->setSelected(player->isMuted());
  }
}

void SharedPlayerView::handlePreplay(const SharedPlayerViewModelDataSource& model) {
  if (playerLayer_) {
    if (const auto player = SharedAVPlayerManager::player()) {
      player->pause();
    }
  }
  reset();
  addTapGestureAndObservers();
  gradientComponentView_->setAlpha(1);
  if (layer()->sublayers().size() == 1) {
    imageLayer_ = ui::Layer::make();
    imageLayer_->setFrame(bounds());
    layer()->insertSublayer(imageLayer_, 0);
    behaviorSubjectDownloadImage_.onNext(model.videoModel().thumbnailURL);
  }
}

void SharedPlayerView::handlePlay(const SharedPlayerViewModelDataSource& model) {
  const auto video = model.videoModel();
  const auto sublayerCount = layer()->sublayers().size();
  const auto address = foundation::URL::fromString(video.videoURL);
  if (sublayerCount == 2 && address) {
    if (const auto delegate = sharedPlayerViewDelegate_.lock()) {
      delegate->handleAnalyticsEventMainVideoClicked(video.videoID, video.videoTitle);
    }
    const bool initialised = SharedAVPlayerManager::initialise(*address);
    const auto taken = SharedAVPlayerManager::playerLayer();
    const auto player = SharedAVPlayerManager::player();
    if (!taken || !player) {
      return;
    }
    taken->videoGravity = model.videoGravity();
    taken->setFrame(bounds());
    layer()->insertSublayer(taken, 1);
    playButton_->setSelected(false);
    if (model.seekTime() != kZero) {
      player->seek(model.seekTime(), kZero, kZero, [weakPlayer = std::weak_ptr(player)](bool finished) {
        if (!finished) {
          video_diagnostics::report("another seek operation is pending");
        } else if (const auto started = weakPlayer.lock()) {
          started->play();
        }
      });
    } else if (initialised) {
      player->play();
    } else {
      player->replaceCurrentItem(nullptr);
      player->replaceCurrentItem(avfoundation::PlayerItem::make(*address));
      player->play();
    }
    playerLayer_ = taken;
    addPlayerObservers(player);
    return;
  }
  const auto player = SharedAVPlayerManager::player();
  if (sublayerCount == 3 && player && player->timeControlStatus() == avfoundation::PlayerTimeControlStatus::paused) {
    playButton_->setSelected(false);
    player->play();
  }
}

void SharedPlayerView::handlePause() {
  if (const auto player = SharedAVPlayerManager::player()) {
    playButton_->setSelected(true);
    player->pause();
  }
}

void SharedPlayerView::seekToBeginning() {
  SharedAVPlayerManager::player()->seek(kZero, kZero, kZero);
  gradientComponentView_->setAlpha(1);
}

void SharedPlayerView::addTapGestureAndObservers() {
  const auto self = std::static_pointer_cast<SharedPlayerView>(shared_from_this());
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addTarget(self, &SharedPlayerView::handleTap);
  addGestureRecognizer(tap);
  const std::weak_ptr<SharedPlayerView> weak = self;
  auto& center = foundation::NotificationCenter::defaultCenter();
  layerRemovalObservation_ = center.addObserver(SharedAVPlayerNotificationConstants::WillRemoveLayerNotification,
                                                [weak](const foundation::Notification& notification) {
                                                  if (const auto view = weak.lock()) {
                                                    view->handleLayerRemoval(notification);
                                                  }
                                                });
  resignActiveObservation_ =
      center.addObserver(ui::Application::willResignActiveNotification, [weak](const foundation::Notification&) {
        if (const auto view = weak.lock()) {
          view->handleHomeButton();
        }
      });
}

void SharedPlayerView::addPlayerObservers(const std::shared_ptr<avfoundation::Player>& player) {
  // A view that takes the layer back without a reset registers afresh instead of twice.
  if (timeElapsedObservation_) {
    player->removeTimeObserver(timeElapsedObservation_);
  }
  const std::weak_ptr<SharedPlayerView> weakView = std::static_pointer_cast<SharedPlayerView>(shared_from_this());
  const std::weak_ptr<avfoundation::Player> weakPlayer = player;
  timeElapsedObservation_ = player->addPeriodicTimeObserver(avfoundation::Time::seconds(1.0, 1000000000),
                                                            [weakView, weakPlayer](const avfoundation::Time&) {
                                                              const auto view = weakView.lock();
                                                              const auto observed = weakPlayer.lock();
                                                              if (!view || !observed) {
                                                                return;
                                                              }
                                                              view->updateTimeLabel(*observed);
                                                              const auto& item = observed->currentItem();
                                                              if (item && item->isPlaybackLikelyToKeepUp()) {
                                                                view->activityIndicator_->stopAnimating();
                                                              } else {
                                                                view->activityIndicator_->startAnimating();
                                                              }
                                                            });
  // Only the item being played: another player's end (full screen, another view's video) is not this view's.
  videoReachedEndObservation_ = foundation::NotificationCenter::defaultCenter().addObserver(
      avfoundation::PlayerItem::didPlayToEndTimeNotification, player->currentItem(),
      [weakView](const foundation::Notification&) {
        if (const auto view = weakView.lock()) {
          view->videoPlayerFinishedPlayback();
        }
      });
  try {
    audioSession_->setActive(true);
  } catch (const avfoundation::AudioSessionError&) {
    return;
  }
  if (!volumeObservation_) {
    auto previous = std::make_shared<std::optional<float>>();
    volumeObservation_ = rx::observeProperty(audioSession_, &avfoundation::AudioSession::outputVolume,
                                             {.initial = true, .retainOwner = false})
                             .subscribe([previous, weakPlayer](const float& volume) {
                               const auto old = std::exchange(*previous, volume);
                               const auto observed = weakPlayer.lock();
                               if (observed && observed->isMuted() && old && *old < volume) {
                                 observed->setMuted(false);
                               }
                             });
  }
}

void SharedPlayerView::removePlayerObservers() {
  if (controlHiddenTimer_) {
    controlHiddenTimer_->invalidate();
  }
  controlHiddenTimer_ = nullptr;
  videoReachedEndObservation_.remove();
  layerRemovalObservation_.remove();
  resignActiveObservation_.remove();
  if (volumeObservation_) {
    volumeObservation_->dispose();
    volumeObservation_.reset();
  }
  if (const auto player = SharedAVPlayerManager::player(); player && timeElapsedObservation_) {
    player->removeTimeObserver(timeElapsedObservation_);
  }
  timeElapsedObservation_ = nullptr;
}

void SharedPlayerView::reset() {
  playButton_->setSelected(true);
  removePlayerObservers();
  for (const auto& recognizer : std::vector(gestureRecognizers())) {
    removeGestureRecognizer(recognizer.get());
  }
  remainingTimeLabel_->setText("");
  if (playerLayer_ && playerLayer_->superlayer() == layer()) {
    playerLayer_->removeFromSuperlayer();
    if (const auto player = SharedAVPlayerManager::player()) {
      player->pause();
    }
  }
  if (imageLayer_ && imageLayer_->superlayer() == layer()) {
    imageLayer_->removeFromSuperlayer();
  }
  imageLayer_ = nullptr;
  playerLayer_ = nullptr;
}

void SharedPlayerView::didAddSubview(ui::View* subview) {
  ui::View::didAddSubview(subview);
  subview->tag = tagIdentifier();
}

void SharedPlayerView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (playerLayer_) {
    playerLayer_->setFrame(bounds());
  }
  if (imageLayer_) {
    imageLayer_->setFrame(bounds());
  }
}

void SharedPlayerView::videoPlayerFinishedPlayback() {
  publishSubjectVideoReachedEnd_.onNext(rx::Unit{});
}

void SharedPlayerView::handleHomeButton() {
  publishSubjectHomeButtonPressed_.onNext(rx::Unit{});
}

void SharedPlayerView::handleTap(ui::GestureRecognizer&) {
  showControls();
}

void SharedPlayerView::handleLayerRemoval(const foundation::Notification& notification) {
  const auto* host = notification.value<std::shared_ptr<ui::Layer>>(SharedAVPlayerNotificationConstants::SuperLayerKey);
  if (host && *host && *host == layer()) {
    playButton_->setSelected(true);
  }
}

void SharedPlayerView::updateTimeLabel(avfoundation::Player& player) {
  const auto& item = player.currentItem();
  if (!item) {
    return;
  }
  const double current = item->currentTime().inSeconds();
  const double total = item->duration().inSeconds();
  remainingTimeLabel_->setText(formattedTime(current) + "/" + formattedTime(total));
  if (current == total) {
    player.seek(kZero);
  }
}

std::string SharedPlayerView::formattedTime(double seconds) {
  const long long whole = std::isfinite(seconds) ? static_cast<long long>(seconds) : 0;
  const long long hours = whole / 3600;
  const long long minutes = (whole % 3600) / 60;
  const long long secs = (whole % 3600) % 60;
  const auto minutesAndSeconds = twoDigits(minutes) + ":" + twoDigits(secs);
  return hours > 0 ? std::to_string(hours) + ":" + minutesAndSeconds : minutesAndSeconds;
}

} // namespace dazizo
