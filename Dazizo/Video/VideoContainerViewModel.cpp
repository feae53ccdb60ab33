#include "Dazizo/Video/VideoContainerViewModel.h"

#include "platform/ui/Screen.h"

#include <cmath>

namespace dazizo {

namespace {

/// The payload naming the video at `index`, when there is one with an id and the section has a code.
std::optional<VideoClickPayload> payloadFor(const VideoContainerViewModelDataSource& model, int index) {
  const auto videos = model.arrVideos();
  const auto amcCode = model.amcCode();
  if (index < 0 || static_cast<std::size_t>(index) >= videos.size() || !videos[index].videoID || !amcCode) {
    return std::nullopt;
  }
  return VideoClickPayload{*videos[index].videoID, videos[index].videoTitle, *amcCode};
}

/// The selected item when it lies in the list, else the first.
int shownIndex(const VideoContainerViewModelDataSource& model, const ui::IndexPath& path) {
  return path.item() >= 0 && static_cast<std::size_t>(path.item()) < model.arrVideos().size() ? path.item() : 0;
}

} // namespace

VideoContainerOutputModel VideoContainerViewModel::transform(const Input& input) const {
  const auto model = model_;
  const auto videos = model->arrVideos();
  const auto description = model->description();

  auto driverLogSubtileClick = input.controlEventItemSelected.asDriverOrEmpty().map(
      [model](const ui::IndexPath& path) { return payloadFor(*model, path.item()); });

  rx::Driver<VideoModel> driverMainVideo;
  rx::Driver<std::vector<VideoModel>> driverThumbnailVideos;
  rx::Driver<std::optional<VideoClickPayload>> driverLogMainVideoClick;
  if (videos.empty()) {
    driverLogMainVideoClick = input.driverMainVideoClicked.map(
        [](const rx::Unit&) { return std::optional<VideoClickPayload>(); });
  } else {
    const auto selectedIndex = rx::merge(
        rx::Driver<int>::just(0),
        input.controlEventItemSelected.asDriverOrEmpty().map(
            [model](const ui::IndexPath& path) { return shownIndex(*model, path); }));
    driverMainVideo = selectedIndex.map([model](const int& index) { return model->arrVideos()[index]; });
    if (videos.size() != 1) {
      driverThumbnailVideos = rx::Driver<std::vector<VideoModel>>::just(videos);
    }
    driverLogMainVideoClick = input.driverMainVideoClicked.withLatestFrom(
        selectedIndex, [model](const rx::Unit&, const int& index) { return payloadFor(*model, index); });
  }

  return VideoContainerOutputModel{
      .driverMainVideo = driverMainVideo,
      .driverThumbnailVideos = driverThumbnailVideos,
      .driverDescription = rx::Driver<std::optional<std::string>>::just(description),
      .driverShouldHideCollectionView = rx::Driver<bool>::just(videos.size() < 2),
      .driverShouldHideDescription = rx::Driver<bool>::just(!description || description->empty()),
      .driverShouldHideVideo = rx::Driver<bool>::just(videos.empty()),
      .driverCollectionViewHeight = rx::Driver<std::optional<ui::Float>>::just(heightOfCollectionView()),
      .driverLogSubtileClick = driverLogSubtileClick,
      .driverLogMainVideoClick = driverLogMainVideoClick,
  };
}

std::optional<ui::Float> VideoContainerViewModel::heightOfCollectionView() const {
  const auto count = model_->arrVideos().size();
  if (count < 2) {
    return std::nullopt;
  }
  const ui::Float screenWidth = ui::Screen::main().bounds().width();
  const ui::Float itemWidth = count > 2 ? (screenWidth - 30 - 15 - 10) / 2.5 : (screenWidth - 30 - 15 - 15 - 10) / 2;
  return std::ceil(itemWidth / 1.8) + 1 + 16;
}

} // namespace dazizo
