#include "Dazizo/Video/VideoContainerView.h"

#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Video/SharedPlayerViewViewModel.h"
#include "Dazizo/Video/VideoThumbnailCollectionViewCell.h"
#include "Dazizo/Video/WeakHandler.h"
#include "Dazizo/VideoLayout/ThumbnailCollectionViewFlowLayout.h"
#include "platform/ui/Screen.h"
#include "platform/uirx/ReactiveLists.h"

namespace dazizo {

namespace {

const std::string kThumbnailCell = "VideoThumbnailCollectionViewCell";

/// The application window's width; the main screen's while no window can be reached yet (a width of 0 would
/// give the player a negative height).
ui::Float windowWidth() {
  const ui::Float width = WidthHeightConstants::windowWidth();
  return width > 0 ? width : ui::Screen::main().bounds().width();
}

std::shared_ptr<ZMView> whiteSection() {
  auto view = makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::white)));
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  return view;
}

} // namespace

std::shared_ptr<VideoContainerView> VideoContainerView::make(const UIViewStyleable& style) {
  auto view = makeStyled<VideoContainerView>(style);
  view->setupViews();
  return view;
}

VideoContainerView::VideoContainerView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), topStackView_(ui::View::make<ui::StackView>()),
      playerRoundedView_(makeStyled<SharedPlayerContainerView>(CellPosition::normal)),
      playerContainerView_(whiteSection()), labelContainerView_(whiteSection()) {}

void VideoContainerView::setupViews() {
  const auto self = std::static_pointer_cast<VideoContainerView>(shared_from_this());

  topStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  topStackView_->setAxis(ui::LayoutAxis::vertical);
  topStackView_->setDistribution(ui::StackView::Distribution::fill);
  topStackView_->setLayoutMarginsRelativeArrangement(true);
  topStackView_->setLayoutMargins({15, 0, 15, 0});
  topStackView_->setSpacing(10);
  view_ext::addSubviewWithConstraints(*this, topStackView_,
                                      [this](const auto& stack) { view_ext::pinEdges(*stack, *this); });

  topStackView_->addArrangedSubview(playerContainerView_);
  playerRoundedView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  playerRoundedView_->layer()->borderColor = Colors::mf(MFColors::coolGrey).uiColor().withAlphaComponent(0.3).cgColor();
  playerRoundedView_->layer()->borderWidth = 1;
  view_ext::addSubviewWithConstraints(*playerContainerView_, playerRoundedView_, [this](const auto& rounded) {
    view_ext::pinEdges(*rounded, *playerContainerView_);
  });
  videoPlayer_->setTranslatesAutoresizingMaskIntoConstraints(false);
  const ui::Float playerHeight = (windowWidth() - 30) / 1.8;
  view_ext::addSubviewWithConstraints(*playerRoundedView_, videoPlayer_, [this, playerHeight](const auto& player) {
    view_ext::pinEdges(*player, *playerRoundedView_);
    player->heightAnchor().constraintEqualToConstant(playerHeight)->setActive(true);
  });

  auto layout = std::make_shared<ThumbnailCollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::horizontal;
  collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 1, 1}, layout);
  collectionView_->registerCellClass<VideoThumbnailCollectionViewCell>(kThumbnailCell);
  collectionView_->showsHorizontalScrollIndicator = false;
  collectionView_->setBackgroundColor(ui::Color::clear());
  collectionView_->setDelegate(self);
  collectionView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  collectionViewHeightConstraint_ = collectionView_->heightAnchor().constraintGreaterThanOrEqualToConstant(1);
  collectionViewHeightConstraint_->setActive(true);
  topStackView_->addArrangedSubview(collectionView_);

  descriptionLabel_ = makeStyled<ReadMoreLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12),
                                                           Colors::mf(MFColors::dark), Colors::mf(MFColors::clear)),
                                                std::weak_ptr<ReadMoreLabelDelegate>(self));
  descriptionLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
  view_ext::addSubviewWithConstraints(*labelContainerView_, descriptionLabel_, [this](const auto& label) {
    ui::LayoutConstraint::activate({
        label->topAnchor().constraint(labelContainerView_->topAnchor()),
        label->bottomAnchor().constraint(labelContainerView_->bottomAnchor()),
        label->leadingAnchor().constraint(labelContainerView_->leadingAnchor(), 15),
        label->trailingAnchor().constraint(labelContainerView_->trailingAnchor(), -15),
    });
  });
  topStackView_->addArrangedSubview(labelContainerView_);
}

VideoContainerInputModel VideoContainerView::makeInput() {
  return {rxui::itemSelected(collectionView_), publishSubjectLogMainVideoClick_.asObservable().asDriverOrEmpty()};
}

void VideoContainerView::bind(const VideoContainerOutputModel& output) {
  auto& bag = *disposeBag_;
  const std::weak_ptr<VideoContainerView> weak = std::static_pointer_cast<VideoContainerView>(shared_from_this());
  const auto withView = [weak](auto action) { return video_binding::weakly(weak, action); };
  output.driverMainVideo
      .drive(withView([](VideoContainerView& view, const VideoModel& video) { view.showMainVideo(video); }))
      .disposed(bag);
  output.driverThumbnailVideos
      .drive(rxui::items<VideoModel, VideoThumbnailCollectionViewCell>(
          collectionView_, kThumbnailCell,
          [](int, const VideoModel& video, VideoThumbnailCollectionViewCell& cell) {
            cell.configure(VideoThumbnailViewModel(video));
          }))
      .disposed(bag);
  output.driverDescription
      .drive(withView(
          [](VideoContainerView& view, const std::optional<std::string>& text) { view.showDescription(text); }))
      .disposed(bag);
  output.driverShouldHideCollectionView.drive(rxui::isHidden(collectionView_)).disposed(bag);
  output.driverShouldHideDescription.drive(rxui::isHidden(labelContainerView_)).disposed(bag);
  output.driverShouldHideVideo.drive(rxui::isHidden(playerContainerView_)).disposed(bag);
  output.driverCollectionViewHeight
      .drive(withView([](VideoContainerView& view, const std::optional<ui::Float>& height) {
        if (!height) {
          return;
        }
        if (view.collectionViewHeightConstraint_) {
          view.collectionViewHeightConstraint_->setConstant(*height);
        }
        view.collectionView_->layoutIfNeeded();
      }))
      .disposed(bag);
  output.driverLogSubtileClick
      .drive(withView([](VideoContainerView& view, const std::optional<VideoClickPayload>& payload) {
        if (const auto owner = view.delegate.lock(); owner && payload) {
          owner->logAnalyticsEventSubtileVideoClicked(payload->videoID, payload->videoTitle, payload->amcCode);
        }
      }))
      .disposed(bag);
  output.driverLogMainVideoClick
      .drive(withView([](VideoContainerView& view, const std::optional<VideoClickPayload>& payload) {
        if (const auto owner = view.delegate.lock(); owner && payload) {
          owner->logAnalyticsEventMainVideoClicked(payload->videoID, payload->videoTitle, payload->amcCode);
        }
      }))
      .disposed(bag);
}

void VideoContainerView::showMainVideo(const VideoModel& video) {
  const auto self = std::static_pointer_cast<VideoContainerView>(shared_from_this());
  const SharedPlayerViewDataModel model(video, self, avfoundation::LayerVideoGravity::resizeAspectFill);
  videoPlayer_->configure(SharedPlayerViewViewModel(model));
}

void VideoContainerView::showDescription(const std::optional<std::string>& description) {
  descriptionLabel_->setNumberOfLines(4);
  descriptionLabel_->setText(description);
  descriptionLabel_->layoutIfNeeded();
  descriptionLabel_->addTrailingText("...", "Read More", Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize12),
                                     Colors::mf(MFColors::brightSkyBlue));
}

void VideoContainerView::willDisplay(ui::CollectionView& collectionView, ui::CollectionViewCell& cell,
                                     const ui::IndexPath& indexPath) {
  if (!collectionView.indexPathsForSelectedItems().empty() || indexPath.item() != 0) {
    return;
  }
  cell.setSelected(true);
  collectionView.selectItem(ui::IndexPath::forItem(0, 0), true, ui::CollectionViewScrollPosition::top);
}

void VideoContainerView::presentAVPlayerController(const std::string& url, std::function<void()> completionHandler) {
  if (const auto owner = delegate.lock()) {
    owner->presentAVPlayerController(url, std::move(completionHandler));
  }
}

void VideoContainerView::handleAnalyticsEventMainVideoClicked(std::optional<std::int64_t>, std::optional<std::string>) {
  publishSubjectLogMainVideoClick_.onNext(rx::Unit{});
}

void VideoContainerView::trailingTextTapped() {
  descriptionLabel_->setNumberOfLines(0);
  if (const auto owner = delegate.lock()) {
    owner->heightChanged();
  }
}

} // namespace dazizo
