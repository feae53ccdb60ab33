// A set of videos as one block: the main inline player on top, a strip of thumbnails under it, and a description
// cut to four lines with "Read More". Thumbnail taps switch the main video; the owning screen hears of full-screen
// requests, the description's growth and two analytics events through its delegate.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Labels/ReadMoreLabel.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/Video/SharedPlayerContainerView.h"
#include "Dazizo/Video/SharedPlayerView.h"
#include "Dazizo/Video/VideoContainerViewModel.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/StackView.h"

#include <memory>

namespace dazizo {

class VideoContainerView : public ZMView,
                           public SharedPlayerViewDelegate,
                           public ReadMoreLabelDelegate,
                           public ui::CollectionViewDelegate {
public:
  /// A clear container (or one in `style`) with its three sections set up and empty.
  static std::shared_ptr<VideoContainerView>
  make(const UIViewStyleable& style = UIViewStyle(Colors::mf(MFColors::clear)));
  VideoContainerView(StyledCreation creation, const UIViewStyleable& style);

  /// The owning screen; held weakly.
  std::weak_ptr<VideoContainerViewDelegate> delegate;

  /// Replaces every binding of an earlier configuration; the streams' first elements complete the block at once.
  template <class ViewModel>
  requires UIKitViewModelTransforming<ViewModel, VideoContainerInputModel, VideoContainerOutputModel>
  void configure(const ViewModel& viewModel) {
    disposeBag_ = std::make_unique<rx::DisposeBag>();
    bind(viewModel.transform(makeInput()));
  }
  /// Stops playback here: the player shows neither video nor thumbnail until it is configured again.
  void revertToInitialState() { videoPlayer_->reset(); }

  /// Marks the first thumbnail while nothing is selected (selecting in code reports no tap).
  void willDisplay(ui::CollectionView& collectionView, ui::CollectionViewCell& cell,
                   const ui::IndexPath& indexPath) override;

  /// Forwarded unchanged to the delegate; dropped without one.
  void presentAVPlayerController(const std::string& url, std::function<void()> completionHandler) override;
  void updateVideoState(const avfoundation::Time&) override {}
  /// One pulse into the view model's main-video input.
  void handleAnalyticsEventMainVideoClicked(std::optional<std::int64_t>, std::optional<std::string>) override;
  /// Lifts the four-line limit and tells the delegate the height changed.
  void trailingTextTapped() override;

  const std::shared_ptr<SharedPlayerView>& videoPlayer() const { return videoPlayer_; }
  const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
  const std::shared_ptr<ReadMoreLabel>& descriptionLabel() const { return descriptionLabel_; }
  const std::shared_ptr<ZMView>& playerContainerView() const { return playerContainerView_; }
  const std::shared_ptr<ZMView>& labelContainerView() const { return labelContainerView_; }
  const std::shared_ptr<ui::LayoutConstraint>& collectionViewHeightConstraint() const {
    return collectionViewHeightConstraint_;
  }

private:
  void setupViews();
  VideoContainerInputModel makeInput();
  void bind(const VideoContainerOutputModel& output);
  void showMainVideo(const VideoModel& video);
  void showDescription(const std::optional<std::string>& description);

  std::unique_ptr<rx::DisposeBag> disposeBag_ = std::make_unique<rx::DisposeBag>();
  std::shared_ptr<ui::LayoutConstraint> collectionViewHeightConstraint_;
  rx::PublishSubject<rx::Unit> publishSubjectLogMainVideoClick_;
  std::shared_ptr<ui::StackView> topStackView_;
  std::shared_ptr<ReadMoreLabel> descriptionLabel_;
  std::shared_ptr<SharedPlayerContainerView> playerRoundedView_;
  std::shared_ptr<ZMView> playerContainerView_;
  std::shared_ptr<ZMView> labelContainerView_;
  std::shared_ptr<ui::CollectionView> collectionView_;
  std::shared_ptr<SharedPlayerView> videoPlayer_ = SharedPlayerView::make();
};

} // namespace dazizo
