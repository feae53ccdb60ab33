#include "Dazizo/Video/VideoContainerView.h"
#include "Dazizo/Video/VideoThumbnailCollectionViewCell.h"
#include "VideoTestSupport.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

class Owner : public ui::ViewController, public VideoContainerViewDelegate {
public:
  void presentAVPlayerController(const std::string& url, std::function<void()> completion) override {
    fullScreen.push_back(url);
    completion();
  }
  void heightChanged() override { ++heightChanges; }
  void logAnalyticsEventMainVideoClicked(std::optional<std::int64_t> id, std::optional<std::string> title,
                                         std::optional<std::string> code) override {
    mainClicks.push_back({*id, *title, *code});
  }
  void logAnalyticsEventSubtileVideoClicked(std::optional<std::int64_t> id, std::optional<std::string> title,
                                            std::optional<std::string> code) override {
    subtileClicks.push_back({*id, *title, *code});
  }
  std::vector<std::string> fullScreen;
  int heightChanges = 0;
  std::vector<VideoClickPayload> mainClicks, subtileClicks;
};

struct ContainerTest : VideoFixture {
  ContainerTest() {
    app->window = ui::View::make<ui::Window>();
    app->window->setRootViewController(owner);
    ui::Application::shared().delegate = app;
    app->window->makeKeyAndVisible();
    app->window->layoutIfNeeded();
    container = VideoContainerView::make();
    container->delegate = owner;
    container->setTranslatesAutoresizingMaskIntoConstraints(false);
    owner->view()->addSubview(container);
    ui::LayoutConstraint::activate({
        container->topAnchor().constraint(owner->view()->topAnchor(), 50),
        container->leadingAnchor().constraint(owner->view()->leadingAnchor()),
        container->trailingAnchor().constraint(owner->view()->trailingAnchor()),
    });
  }
  void show(std::vector<VideoModel> videos, std::optional<std::string> description = "About these videos",
            std::optional<std::string> amcCode = "AMC1") {
    container->configure(VideoContainerViewModel(
        std::make_shared<VideoContainerModel>(std::move(videos), std::move(description), std::move(amcCode))));
    settle();
  }
  void settle() {
    app->window->layoutIfNeeded();
    foundation::RunLoop::main().drain();
    app->window->layoutIfNeeded();
  }
  static std::vector<VideoModel> videos(int count) {
    std::vector<VideoModel> list;
    for (int i = 0; i < count; ++i) {
      list.push_back({i == 1 ? kSecondVideo : kFirstVideo, "Video " + std::to_string(i), "", std::nullopt, 100 + i});
    }
    return list;
  }
  std::size_t playerLayers() const { return container->videoPlayer()->layer()->sublayers().size(); }

  std::shared_ptr<ui::ApplicationDelegate> app = std::make_shared<ui::ApplicationDelegate>();
  std::shared_ptr<Owner> owner = ui::ViewController::make<Owner>();
  std::shared_ptr<VideoContainerView> container;
};

const std::string kLongText =
    "Mutual funds pool money from many investors and invest it in shares, bonds and other securities. Each "
    "investor owns units that stand for a share of the fund's holdings. The value of a unit moves with the "
    "market every day, and the fund charges a small yearly fee for managing the money. Read the scheme "
    "documents carefully before investing, and think about how long you can stay invested before you choose.";

} // namespace

TEST_F(ContainerTest, NoVideosHidesThePlayerAndTheStrip) {
  show({});
  EXPECT_TRUE(container->playerContainerView()->isHidden());
  EXPECT_TRUE(container->collectionView()->isHidden());
  EXPECT_EQ(playerLayers(), 1u) << "never configured";
  EXPECT_EQ(container->collectionView()->numberOfItems(0), 0);
  EXPECT_FALSE(container->labelContainerView()->isHidden());
}

TEST_F(ContainerTest, OneVideoPlaysWithoutAStrip) {
  show(videos(1));
  EXPECT_FALSE(container->playerContainerView()->isHidden());
  EXPECT_EQ(playerLayers(), 2u);
  EXPECT_TRUE(container->collectionView()->isHidden());
  EXPECT_EQ(container->collectionView()->numberOfItems(0), 0);
  EXPECT_EQ(container->collectionViewHeightConstraint()->constant(), 1) << "keeps its previous constant";
  EXPECT_NEAR(container->videoPlayer()->frame().height(), (375 - 30) / 1.8, 0.01);
}

TEST_F(ContainerTest, SeveralVideosFillTheStripAndMarkTheFirst) {
  show(videos(3));
  EXPECT_FALSE(container->collectionView()->isHidden());
  EXPECT_EQ(container->collectionView()->numberOfItems(0), 3);
  EXPECT_EQ(container->collectionViewHeightConstraint()->constant(), 89);
}

TEST_F(ContainerTest, TheFirstThumbnailIsMarkedWhenTheStripAppears) {
  show(videos(3));
  EXPECT_EQ(container->collectionView()->indexPathsForSelectedItems(),
            std::vector<ui::IndexPath>{ui::IndexPath::forItem(0, 0)});
}

TEST_F(ContainerTest, TheFirstThumbnailIsMarkedWhenItAppearsWithNothingSelected) {
  show(videos(3));
  auto& strip = *container->collectionView();
  for (const auto& selected : strip.indexPathsForSelectedItems()) {
    strip.deselectItem(selected, false);
  }
  VideoThumbnailCollectionViewCell second, first;
  container->willDisplay(strip, second, ui::IndexPath::forItem(1, 0));
  EXPECT_FALSE(second.isSelected());
  EXPECT_TRUE(strip.indexPathsForSelectedItems().empty());

  container->willDisplay(strip, first, ui::IndexPath::forItem(0, 0));
  EXPECT_TRUE(first.isSelected());
  EXPECT_EQ(strip.indexPathsForSelectedItems(), std::vector<ui::IndexPath>{ui::IndexPath::forItem(0, 0)});

  VideoThumbnailCollectionViewCell again;
  strip.selectItem(ui::IndexPath::forItem(2, 0), false, ui::CollectionViewScrollPosition::top);
  container->willDisplay(strip, again, ui::IndexPath::forItem(0, 0));
  EXPECT_FALSE(again.isSelected()) << "a selection exists: left alone";
}

TEST_F(ContainerTest, DescriptionsHideAreCutOrStayWhole) {
  show(videos(1), "");
  EXPECT_TRUE(container->labelContainerView()->isHidden());

  show(videos(1), "Short");
  EXPECT_EQ(container->descriptionLabel()->text(), "Short");

  show(videos(1), kLongText);
  const auto cut = container->descriptionLabel()->attributedText().string();
  EXPECT_NE(cut, kLongText);
  EXPECT_TRUE(cut.ends_with("...Read More")) << cut;
  container->descriptionLabel()->handleTap(*std::make_shared<ui::TapGestureRecognizer>());
  EXPECT_EQ(container->descriptionLabel()->text(), kLongText);
  EXPECT_EQ(container->descriptionLabel()->numberOfLines(), 0);
  EXPECT_EQ(owner->heightChanges, 1);
}

TEST_F(ContainerTest, TappingAThumbnailShowsThatVideoAndReportsIt) {
  show(videos(3));
  container->videoPlayer()->playButton()->simulateTap();
  settle();
  EXPECT_EQ(playerLayers(), 3u);

  container->collectionView()->simulateSelectItem(ui::IndexPath::forItem(1, 0));
  settle();
  EXPECT_EQ(playerLayers(), 2u) << "back to its thumbnail";
  EXPECT_EQ(owner->subtileClicks, (std::vector<VideoClickPayload>{{101, "Video 1", "AMC1"}}));

  container->videoPlayer()->playButton()->simulateTap();
  settle();
  EXPECT_EQ(SharedAVPlayerManager::url()->absoluteString(), kSecondVideo);
  EXPECT_EQ(owner->mainClicks, (std::vector<VideoClickPayload>{{100, "Video 0", "AMC1"}, {101, "Video 1", "AMC1"}}))
      << "each start names the video shown";
}

TEST_F(ContainerTest, FullScreenGoesToTheOwnerOnlyWhenThereIsOne) {
  show(videos(2));
  container->videoPlayer()->fullScreenButton()->simulateTap();
  settle();
  EXPECT_EQ(owner->fullScreen, std::vector<std::string>{kFirstVideo});

  container->delegate.reset();
  container->videoPlayer()->fullScreenButton()->simulateTap();
  settle();
  EXPECT_EQ(owner->fullScreen.size(), 1u);
}

TEST_F(ContainerTest, OnlyTheLastConfigurationDrives) {
  show(videos(3));
  show({video(kSecondVideo, 9, "Only")}, "Second", std::nullopt);
  EXPECT_TRUE(container->collectionView()->isHidden());
  container->videoPlayer()->playButton()->simulateTap();
  settle();
  EXPECT_EQ(SharedAVPlayerManager::url()->absoluteString(), kSecondVideo);
  EXPECT_TRUE(owner->mainClicks.empty()) << "no code: no payload";
}

TEST_F(ContainerTest, RevertingStopsPlaybackHere) {
  show(videos(2));
  container->videoPlayer()->playButton()->simulateTap();
  settle();
  container->revertToInitialState();
  EXPECT_EQ(playerLayers(), 1u);
  EXPECT_EQ(SharedAVPlayerManager::player()->rate(), 0.0f);
}
