#include "Dazizo/Video/VideoContainerViewModel.h"
#include "VideoTestSupport.h"

#include "platform/rx/Rx.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

/// Drives a view model with a fake strip and main-video pulses and keeps every element of every output.
struct Harness {
  explicit Harness(std::vector<VideoModel> videos, std::optional<std::string> description = "About",
                   std::optional<std::string> amcCode = "AMC1") {
    model = std::make_shared<VideoContainerModel>(std::move(videos), std::move(description), std::move(amcCode));
    const auto output = VideoContainerViewModel(model).transform(
        {rx::ControlEvent<ui::IndexPath>(selections.asObservable()), clicks.asObservable().asDriverOrEmpty()});
    collect(output.driverMainVideo, mainVideos);
    collect(output.driverThumbnailVideos, thumbnails);
    collect(output.driverDescription, descriptions);
    collect(output.driverShouldHideCollectionView, hideStrip);
    collect(output.driverShouldHideDescription, hideDescription);
    collect(output.driverShouldHideVideo, hideVideo);
    collect(output.driverCollectionViewHeight, heights);
    collect(output.driverLogSubtileClick, subtileClicks);
    collect(output.driverLogMainVideoClick, mainClicks);
  }
  template <class T>
  void collect(const rx::Driver<T>& driver, std::vector<T>& into) {
    driver.drive([&into](const T& value) { into.push_back(value); }).disposed(bag);
  }
  void select(int item) { selections.onNext(ui::IndexPath::forItem(item, 0)); }
  void clickMain() { clicks.onNext(rx::Unit{}); }

  std::shared_ptr<VideoContainerModel> model;
  rx::PublishSubject<ui::IndexPath> selections;
  rx::PublishSubject<rx::Unit> clicks;
  std::vector<VideoModel> mainVideos;
  std::vector<std::vector<VideoModel>> thumbnails;
  std::vector<std::optional<std::string>> descriptions;
  std::vector<bool> hideStrip, hideDescription, hideVideo;
  std::vector<std::optional<ui::Float>> heights;
  std::vector<std::optional<VideoClickPayload>> subtileClicks, mainClicks;
  rx::DisposeBag bag;
};

std::vector<VideoModel> videos(int count) {
  std::vector<VideoModel> list;
  for (int i = 0; i < count; ++i) {
    list.push_back(video("https://media.duduv.test/" + std::to_string(i) + ".mp4", 100 + i, "Video " + std::to_string(i)));
  }
  return list;
}

using VideoContainerViewModelTest = VideoFixture;

} // namespace

TEST_F(VideoContainerViewModelTest, AnEmptyListShowsNoVideoAndEveryClickIsAbsent) {
  Harness h({});
  EXPECT_TRUE(h.mainVideos.empty());
  EXPECT_TRUE(h.thumbnails.empty());
  EXPECT_EQ(h.hideVideo, std::vector<bool>{true});
  EXPECT_EQ(h.hideStrip, std::vector<bool>{true});
  EXPECT_EQ(h.heights, std::vector<std::optional<ui::Float>>{std::nullopt});

  h.select(0);
  h.clickMain();
  EXPECT_TRUE(h.mainVideos.empty());
  EXPECT_EQ(h.subtileClicks, std::vector<std::optional<VideoClickPayload>>{std::nullopt});
  EXPECT_EQ(h.mainClicks, std::vector<std::optional<VideoClickPayload>>{std::nullopt});
}

TEST_F(VideoContainerViewModelTest, OneVideoPlaysWithoutAStrip) {
  Harness h(videos(1));
  EXPECT_EQ(h.mainVideos, videos(1));
  EXPECT_TRUE(h.thumbnails.empty());
  EXPECT_EQ(h.hideStrip, std::vector<bool>{true});
  EXPECT_EQ(h.hideVideo, std::vector<bool>{false});
  EXPECT_EQ(h.heights, std::vector<std::optional<ui::Float>>{std::nullopt});
}

TEST_F(VideoContainerViewModelTest, StripHeightFollowsTheScreenWidthAndTheCount) {
  struct Case {
    int count;
    ui::Float height;
  };
  for (const auto& c : {Case{2, 102}, Case{3, 89}, Case{7, 89}}) {
    ui::Screen::main().setBounds({0, 0, 375, 812});
    Harness h(videos(c.count));
    EXPECT_EQ(h.heights, std::vector<std::optional<ui::Float>>{c.height}) << c.count << " videos";
    EXPECT_EQ(h.thumbnails, std::vector<std::vector<VideoModel>>{videos(c.count)});
    EXPECT_EQ(h.hideStrip, std::vector<bool>{false});
  }
}

TEST_F(VideoContainerViewModelTest, EmptyAndAbsentDescriptionsHideTheArea) {
  for (const auto& description : {std::optional<std::string>(""), std::optional<std::string>()}) {
    Harness h(videos(2), description);
    EXPECT_EQ(h.hideDescription, std::vector<bool>{true});
    EXPECT_EQ(h.descriptions, std::vector<std::optional<std::string>>{description});
  }
  Harness shown(videos(2), "Words");
  EXPECT_EQ(shown.hideDescription, std::vector<bool>{false});
}

TEST_F(VideoContainerViewModelTest, SelectionsMoveTheMainVideoAndOneBeyondTheListShowsTheFirst) {
  Harness h(videos(3));
  h.select(2);
  h.select(2);
  h.select(5);
  const auto list = videos(3);
  EXPECT_EQ(h.mainVideos, (std::vector<VideoModel>{list[0], list[2], list[2], list[0]}));
  EXPECT_EQ(h.subtileClicks, (std::vector<std::optional<VideoClickPayload>>{
                                 VideoClickPayload{102, "Video 2", "AMC1"}, VideoClickPayload{102, "Video 2", "AMC1"},
                                 std::nullopt}));
}

TEST_F(VideoContainerViewModelTest, MainVideoClickNamesTheVideoShown) {
  Harness h(videos(3));
  h.clickMain();
  h.select(2);
  h.clickMain();
  h.select(9); // beyond the list: the first video is shown again
  h.clickMain();
  EXPECT_EQ(h.mainClicks,
            (std::vector<std::optional<VideoClickPayload>>{VideoClickPayload{100, "Video 0", "AMC1"},
                                                           VideoClickPayload{102, "Video 2", "AMC1"},
                                                           VideoClickPayload{100, "Video 0", "AMC1"}}));
}

TEST_F(VideoContainerViewModelTest, MissingIdOrCodeGivesAbsentPayloadsButStillMovesTheVideo) {
  auto list = videos(2);
  list[1].videoID.reset();
  Harness noId(list);
  noId.select(1);
  noId.clickMain();
  EXPECT_EQ(noId.mainVideos.back(), list[1]);
  EXPECT_EQ(noId.subtileClicks, std::vector<std::optional<VideoClickPayload>>{std::nullopt});
  EXPECT_EQ(noId.mainClicks, std::vector<std::optional<VideoClickPayload>>{std::nullopt});

  Harness noCode(videos(2), "About", std::nullopt);
  noCode.select(0);
  noCode.clickMain();
  EXPECT_EQ(noCode.subtileClicks, std::vector<std::optional<VideoClickPayload>>{std::nullopt});
  EXPECT_EQ(noCode.mainClicks, std::vector<std::optional<VideoClickPayload>>{std::nullopt});
}
