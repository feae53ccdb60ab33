// The kit's inline video player. Before playing it shows the video's thumbnail under a play control; playing, it
// hosts the one shared player layer and drives the one shared player, with a fading control overlay (play/pause,
// mute, full screen, time, a buffering spinner). It makes no decisions: its taps and notices go to its view
// model, whose state and commands it carries out. Its phase is its layer's sublayer count: 1 bare, 2 thumbnail
// shown, 3 the player layer hosted here.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Buttons/ZMButton.h"
#include "Dazizo/Controllers/ViewTags.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/Video/SharedPlayerViewRecords.h"
#include "platform/avfoundation/AudioSession.h"
#include "platform/avfoundation/Player.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/StatusViews.h"
#include "platform/ui/ViewPropertyAnimator.h"
#include "platform/uirx/Reactive.h"

#include <concepts>
#include <memory>

namespace dazizo {

class SharedPlayerView : public ui::View {
public:
  /// The overlay and its controls built, play icon off (pause icon), nothing registered anywhere.
  static std::shared_ptr<SharedPlayerView> make();
  SharedPlayerView();
  /// Tears playback down in this view (`reset`).
  ~SharedPlayerView() override;

  /// The tag of the player and of every view placed directly in it.
  static int tagIdentifier();

  /// Binds a view model with this view's records; a later call drops the earlier bindings. The state stream
  /// starts with `preplay`, so the view resets and shows the thumbnail at once.
  template <class ViewModel>
  requires UIKitViewModelTransforming<ViewModel, SharedPlayerViewInputModel, SharedPlayerViewOutputModel>
  void configure(const ViewModel& viewModel) {
    disposeBag_ = std::make_unique<rx::DisposeBag>();
    bind(viewModel.transform(makeInput()));
  }

  /// Stops playback here: observers, timer, recognisers and time text removed; the layers this view still hosts
  /// removed (pausing the player when the player layer was here). A layer taken by another user stays there.
  void reset();

  void didAddSubview(ui::View* subview) override;
  void layoutSubviews() override;

  /// The end of the item being played: a pulse into the reached-end input (any thread).
  void videoPlayerFinishedPlayback();
  /// The application is about to resign the active state.
  void handleHomeButton();
  void handleTap(ui::GestureRecognizer& gesture);
  /// When the notice names this view's layer as the host the shared layer leaves, shows the play icon.
  void handleLayerRemoval(const foundation::Notification& notification);

  /// "mm:ss", or "h:mm:ss" from an hour on; a value that is not finite gives "00:00".
  static std::string formattedTime(double seconds);

  // Read by tests and the gallery.
  const std::shared_ptr<ZMButton>& playButton() const { return playButton_; }
  const std::shared_ptr<ZMButton>& muteButton() const { return muteButton_; }
  const std::shared_ptr<ZMButton>& fullScreenButton() const { return fullScreenButton_; }
  const std::shared_ptr<ui::ActivityIndicatorView>& activityIndicator() const { return activityIndicator_; }
  const std::shared_ptr<ZMLabel>& remainingTimeLabel() const { return remainingTimeLabel_; }
  const std::shared_ptr<ZMView>& gradientComponentView() const { return gradientComponentView_; }
  const std::shared_ptr<ui::Layer>& imageLayer() const { return imageLayer_; }
  const std::shared_ptr<avfoundation::PlayerLayer>& playerLayer() const { return playerLayer_; }
  /// True while an automatic hiding of the controls is pending.
  bool isControlHidingScheduled() const { return controlHiddenTimer_ && controlHiddenTimer_->isValid(); }

private:
  void setupViews();
  SharedPlayerViewInputModel makeInput();
  void bind(const SharedPlayerViewOutputModel& output);

  void showControls();
  void animateControls(ui::Float alpha, std::function<void(ui::ViewAnimatingPosition)> completion);
  void toggleMute();
  void handlePreplay(const SharedPlayerViewModelDataSource& model);
  void handlePlay(const SharedPlayerViewModelDataSource& model);
  void handlePause();
  void seekToBeginning();
  void addTapGestureAndObservers();
  void addPlayerObservers(const std::shared_ptr<avfoundation::Player>& player);
  void removePlayerObservers();
  void updateTimeLabel(avfoundation::Player& player);

  std::shared_ptr<avfoundation::PlayerLayer> playerLayer_;
  std::shared_ptr<ui::Layer> imageLayer_;
  rx::BehaviorSubject<std::string> behaviorSubjectDownloadImage_{std::string()};
  rx::PublishSubject<rx::Unit> publishSubjectVideoReachedEnd_;
  rx::PublishSubject<rx::Unit> publishSubjectHomeButtonPressed_;
  std::shared_ptr<ZMButton> playButton_;
  std::shared_ptr<ZMButton> muteButton_;
  std::shared_ptr<ZMButton> fullScreenButton_;
  std::shared_ptr<ui::ActivityIndicatorView> activityIndicator_;
  std::shared_ptr<ZMLabel> remainingTimeLabel_;
  std::shared_ptr<ZMView> gradientComponentView_;
  std::unique_ptr<rx::DisposeBag> disposeBag_ = std::make_unique<rx::DisposeBag>();
  std::optional<rx::Disposable> volumeObservation_;
  std::weak_ptr<SharedPlayerViewDelegate> sharedPlayerViewDelegate_;
  std::shared_ptr<avfoundation::AudioSession> audioSession_ = avfoundation::AudioSession::sharedInstance();
  avfoundation::TimeObserverToken timeElapsedObservation_;
  std::shared_ptr<foundation::Timer> controlHiddenTimer_;
  foundation::ObserverToken videoReachedEndObservation_;
  foundation::ObserverToken layerRemovalObservation_;
  foundation::ObserverToken resignActiveObservation_;
};

static_assert(TagIdentifiable<SharedPlayerView>);

} // namespace dazizo
