#include "Dazizo/Video/PipProtocols.h"
#include "Dazizo/Video/SharedPlayerView.h"
#include "Dazizo/Video/SharedPlayerViewViewModel.h"
#include "VideoTestSupport.h"

#include "platform/avfoundation/PlayerViewController.h"
#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

class PipScreen : public ui::ViewController, public PictureInPictureAdopter {
public:
  void pipViewTapped() override {}
};

/// A screen with an inline player playing the first video.
struct PipTest : VideoFixture {
  PipTest() {
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    inlineView->setFrame({0, 100, 375, 211});
    screen->view()->addSubview(inlineView);
    window->layoutIfNeeded();
    inlineView->configure(SharedPlayerViewViewModel(
        SharedPlayerViewDataModel(video(kFirstVideo), nullptr, avfoundation::LayerVideoGravity::resizeAspectFill),
        UIKitMediaFetchService(std::make_shared<networking::testing::FakeAPIClient>())));
    foundation::RunLoop::main().drain();
    inlineView->playButton()->simulateTap();
    foundation::RunLoop::main().drain();
  }
  std::shared_ptr<avfoundation::Player> player() const { return SharedAVPlayerManager::player(); }
  bool playing() const { return player()->timeControlStatus() == avfoundation::PlayerTimeControlStatus::playing; }
  void addPip() {
    screen->addPipView(screen, [this] { ++reachedEnd; });
  }

  std::shared_ptr<ui::Window> window = ui::View::make<ui::Window>();
  std::shared_ptr<PipScreen> screen = ui::ViewController::make<PipScreen>();
  std::shared_ptr<SharedPlayerView> inlineView = SharedPlayerView::make();
  int reachedEnd = 0;
};

} // namespace

TEST_F(PipTest, APlayingVideoMovesIntoAWindowAndKeepsPlaying) {
  ASSERT_TRUE(playing());
  addPip();
  ASSERT_TRUE(screen->pipManager);
  const auto container = screen->pipManager->containerView();
  ASSERT_TRUE(container);
  EXPECT_EQ(container->frame().size, (ui::Size{150, 84.375}));
  ASSERT_EQ(container->layer()->sublayers().size(), 1u);
  EXPECT_EQ(container->layer()->sublayers()[0], inlineView->playerLayer());
  EXPECT_TRUE(inlineView->playButton()->isSelected()) << "the inline view heard its layer leave";
  EXPECT_TRUE(playing());

  advance(120); // to the end of the first video
  EXPECT_EQ(reachedEnd, 1);
}

TEST_F(PipTest, APausedPlayerKeepsItsLayerInTheInlineView) {
  player()->pause();
  addPip();
  EXPECT_FALSE(screen->pipManager);
  EXPECT_EQ(inlineView->layer()->sublayers().size(), 3u);
  EXPECT_EQ(inlineView->playerLayer()->superlayer(), inlineView->layer());
}

TEST_F(PipTest, ASecondAddChangesNothing) {
  addPip();
  const auto manager = screen->pipManager;
  addPip();
  EXPECT_EQ(screen->pipManager, manager);
  EXPECT_TRUE(manager->containerView());
}

TEST_F(PipTest, RemovingForgetsTheManagerOnceGoneAndStopsHearingTheEnd) {
  screen->removePipView(); // no manager: nothing
  addPip();
  screen->removePipView();
  EXPECT_TRUE(screen->pipManager) << "kept until the window has gone";
  advance(0.35);
  EXPECT_FALSE(screen->pipManager);
  player()->play();
  advance(120);
  EXPECT_EQ(reachedEnd, 0);
}

TEST_F(PipTest, MovingOutPausesAndRewindsOnlyAPlayingPlayer) {
  advance(10);
  player()->pause();
  screen->viewMovedOutOfView();
  EXPECT_GE(player()->currentTime(), avfoundation::Time::seconds(10, 600)) << "a paused player is not rewound";

  player()->play();
  advance(1);
  screen->viewMovedOutOfView();
  EXPECT_FALSE(playing());
  EXPECT_EQ(player()->currentTime(), avfoundation::Time::zero());
}

TEST_F(PipTest, FullScreenStartsWhereTheSharedPlayerStandsAndRemovesTheWindow) {
  addPip();
  advance(12);
  screen->showFullScreen(screen);
  EXPECT_FALSE(playing());
  advance(1);
  const auto controller =
      std::dynamic_pointer_cast<avfoundation::PlayerViewController>(screen->presentedViewController());
  ASSERT_TRUE(controller);
  EXPECT_NE(controller->player(), player());
  EXPECT_GE(controller->player()->currentTime(), avfoundation::Time::seconds(12, 600));
  EXPECT_EQ(controller->player()->rate(), 1.0f);
  EXPECT_FALSE(screen->pipManager) << "the window left once full screen was shown";
}

TEST_F(PipTest, FullScreenWithoutASharedPlayerIsReported) {
  SharedAVPlayerManager::cleanup();
  screen->showFullScreen(screen);
  EXPECT_FALSE(screen->presentedViewController());
  EXPECT_EQ(video_diagnostics::take(), std::vector<std::string>{"could not get shared player instance"});
}

namespace {

class HitLog : public PictureInPictureHittestManagerDelegate {
public:
  void showPip() override { log.push_back("show"); }
  void removePip() override { log.push_back("remove"); }
  std::vector<std::string> log;
};

} // namespace

TEST(PipHittestTest, ThePlayersTagRemovesAndOtherTagsShowEachOnce) {
  auto scroll = ui::View::make<ui::ScrollView>();
  scroll->setFrame({0, 0, 300, 400});
  scroll->setContentSize({300, 1200});
  auto player = SharedPlayerView::make();
  player->setFrame({0, 0, 300, 200});
  auto other = ui::View::make();
  other->tag = 7;
  other->setFrame({0, 200, 300, 1000});
  scroll->addSubview(player);
  scroll->addSubview(other);

  auto log = std::make_shared<HitLog>();
  PictureInPictureHittestManager manager(log);
  scroll->setContentOffset({0, 300});
  manager.analyseView(*scroll);
  EXPECT_TRUE(log->log.empty()) << "not started";

  manager.startAnalysis();
  manager.analyseView(*scroll); // the page below the player: show
  manager.analyseView(*scroll);
  scroll->setContentOffset({0, 50});
  manager.analyseView(*scroll); // the player's overlay carries its tag: remove
  manager.analyseView(*scroll);
  EXPECT_EQ(log->log, (std::vector<std::string>{"show", "remove"}));

  manager.stopAnalysis();
  EXPECT_EQ(log->log.back(), "show");
  EXPECT_EQ(manager.pipVisibilityState(), PictureInPictureHittestManager::PipVisibilityState::seen);
}
