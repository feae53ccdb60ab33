#include "Dazizo/Video/SharedPlayerView.h"
#include "Dazizo/Video/SharedPlayerViewViewModel.h"
#include "VideoTestSupport.h"

#include "platform/avfoundation/PlayerLayer.h"
#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/ui/Window.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

class Host : public SharedPlayerViewDelegate {
public:
  void presentAVPlayerController(const std::string& url, std::function<void()>) override { fullScreen.push_back(url); }
  void updateVideoState(const avfoundation::Time&) override {}
  void handleAnalyticsEventMainVideoClicked(std::optional<std::int64_t> id, std::optional<std::string> title) override {
    starts.emplace_back(id, title);
  }
  std::vector<std::string> fullScreen;
  std::vector<std::pair<std::optional<std::int64_t>, std::optional<std::string>>> starts;
};

struct PlayerViewTest : VideoFixture {
  PlayerViewTest() {
    window->makeKeyAndVisible();
    a->setFrame({0, 0, 320, 180});
    b->setFrame({0, 200, 320, 180});
    window->addSubview(a);
    window->addSubview(b);
    window->layoutIfNeeded();
  }
  void configure(SharedPlayerView& view, const std::string& address,
                 avfoundation::Time seekTime = avfoundation::Time::zero()) {
    view.configure(SharedPlayerViewViewModel(
        SharedPlayerViewDataModel(video(address, 42, "Intro"), host, avfoundation::LayerVideoGravity::resizeAspectFill,
                                  seekTime),
        UIKitMediaFetchService(client)));
    settle();
  }
  /// Runs what the main queue holds (the thumbnail fetch's reply, streams that wait behind it).
  static void settle() { foundation::RunLoop::main().drain(); }
  static void tap(const std::shared_ptr<ZMButton>& button) {
    button->simulateTap();
    settle();
  }
  static std::size_t layers(const SharedPlayerView& view) { return view.layer()->sublayers().size(); }
  std::shared_ptr<avfoundation::Player> player() const { return SharedAVPlayerManager::player(); }
  bool playing() const {
    return player() && player()->timeControlStatus() == avfoundation::PlayerTimeControlStatus::playing;
  }

  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<networking::testing::FakeAPIClient> client = std::make_shared<networking::testing::FakeAPIClient>();
  std::shared_ptr<ui::Window> window = ui::View::make<ui::Window>();
  std::shared_ptr<SharedPlayerView> a = SharedPlayerView::make();
  std::shared_ptr<SharedPlayerView> b = SharedPlayerView::make();
};

} // namespace

TEST(SharedPlayerViewTimeTest, FormattedTime) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "00:00"},    {9.99, "00:09"},         {60, "01:00"},       {599, "09:59"},
      {3599, "59:59"}, {3600, "1:00:00"},       {3723, "1:02:03"},   {36000, "10:00:00"},
      {75, "01:15"},   {std::nan(""), "00:00"}, {INFINITY, "00:00"},
  };
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(SharedPlayerView::formattedTime(seconds), text) << seconds;
  }
}

TEST_F(PlayerViewTest, BindingShowsTheThumbnailWithThePlayIconAndNoTimer) {
  EXPECT_EQ(layers(*a), 1u);
  EXPECT_FALSE(a->playButton()->isSelected());
  configure(*a, kFirstVideo);
  EXPECT_EQ(layers(*a), 2u);
  EXPECT_EQ(a->layer()->sublayers()[0], a->imageLayer());
  EXPECT_TRUE(a->playButton()->isSelected());
  EXPECT_EQ(a->gradientComponentView()->alpha(), 1);
  EXPECT_FALSE(a->isControlHidingScheduled());
  EXPECT_EQ(a->gestureRecognizers().size(), 1u);
  EXPECT_EQ(a->tag, 35);
  EXPECT_EQ(a->gradientComponentView()->tag, 35) << "every view placed directly in the player";
}

TEST_F(PlayerViewTest, PlayingTakesTheLayerReportsTheStartAndFadesTheControls) {
  configure(*a, kFirstVideo);
  tap(a->playButton());
  EXPECT_EQ(layers(*a), 3u);
  EXPECT_EQ(a->layer()->sublayers()[1], a->playerLayer());
  EXPECT_EQ(a->playerLayer()->videoGravity, avfoundation::LayerVideoGravity::resizeAspectFill);
  EXPECT_EQ(a->playerLayer()->frame(), a->bounds());
  EXPECT_FALSE(a->playButton()->isSelected());
  EXPECT_TRUE(playing());
  ASSERT_EQ(host->starts.size(), 1u);
  EXPECT_EQ(host->starts[0], std::pair(std::optional<std::int64_t>(42), std::optional<std::string>("Intro")));
  EXPECT_TRUE(avfoundation::AudioSession::sharedInstance()->isActive());

  advance(0.31);
  EXPECT_TRUE(a->isControlHidingScheduled());
  advance(1);
  EXPECT_EQ(a->remainingTimeLabel()->text(), "00:01/02:00");
  EXPECT_FALSE(a->activityIndicator()->isAnimating());
  advance(2.5);
  EXPECT_EQ(a->gradientComponentView()->alpha(), 0) << "faded 3 s after the last show";
}

TEST_F(PlayerViewTest, TwoViewsShareOneLayerAndTheLoserHearsTheRemovalNotice) {
  configure(*a, kFirstVideo);
  configure(*b, kSecondVideo);
  tap(a->playButton());
  advance(0.5);
  tap(b->playButton()); // the shared player plays A's video: this tap pauses it
  EXPECT_FALSE(playing());
  EXPECT_EQ(layers(*a), 3u);
  tap(b->playButton()); // paused: B plays and takes the layer
  EXPECT_TRUE(a->playButton()->isSelected()) << "A heard that its layer left";
  EXPECT_EQ(layers(*a), 2u);
  EXPECT_EQ(layers(*b), 3u);
  EXPECT_EQ(player()->currentItem()->url().absoluteString(), kSecondVideo);
  EXPECT_TRUE(playing());

  tap(a->playButton()); // the shared player plays: this is a pause, and it stops B's video
  EXPECT_FALSE(playing());
  EXPECT_EQ(layers(*b), 3u);
  tap(a->playButton()); // paused: A plays again and takes the layer back
  EXPECT_EQ(layers(*a), 3u);
  EXPECT_EQ(layers(*b), 2u);
  EXPECT_TRUE(b->playButton()->isSelected());
  EXPECT_EQ(player()->currentItem()->url().absoluteString(), kFirstVideo);
  EXPECT_TRUE(playing());
}

TEST_F(PlayerViewTest, ResetOfAViewWhoseLayerWasTakenLeavesTheNewHostPlaying) {
  configure(*a, kFirstVideo);
  configure(*b, kSecondVideo);
  tap(a->playButton());
  tap(b->playButton());
  tap(b->playButton());
  a->reset();
  EXPECT_EQ(layers(*b), 3u);
  EXPECT_TRUE(playing());
}

TEST_F(PlayerViewTest, APreplayOnAViewThatHadTheLayerPausesTheSharedPlayer) {
  configure(*a, kFirstVideo);
  configure(*b, kSecondVideo);
  tap(a->playButton());
  tap(b->playButton());
  tap(b->playButton());
  a->handleHomeButton(); // preplay for A
  EXPECT_FALSE(playing());
  EXPECT_EQ(layers(*b), 3u) << "the layer stays with its host";
}

TEST_F(PlayerViewTest, AtTheEndOfItsVideoThePlayerRestsPausedAtZeroWithTheControlsShown) {
  configure(*a, kSecondVideo);
  tap(a->playButton());
  advance(5);
  a->gradientComponentView()->setAlpha(0);
  advance(25.5); // to the end, 30 s in
  advance(0.4);

  EXPECT_FALSE(playing());
  EXPECT_EQ(player()->currentTime(), avfoundation::Time::zero());
  EXPECT_TRUE(a->playButton()->isSelected());
  EXPECT_EQ(a->gradientComponentView()->alpha(), 1);
}

TEST_F(PlayerViewTest, TheEndOfAFullScreenPlayerNoLongerRewindsTheInlinePlayer) {
  configure(*a, kFirstVideo);
  tap(a->playButton());
  advance(10);
  const auto fullScreen = avfoundation::Player::make(url(kFirstVideo));
  fullScreen->seek(fullScreen->currentItem()->duration(), avfoundation::Time::zero(), avfoundation::Time::zero());
  fullScreen->play();
  advance(0.5);
  advance(0.5);
  EXPECT_TRUE(playing()) << "another item's end is not this view's";
  EXPECT_GE(player()->currentTime(), avfoundation::Time::seconds(10, 600));
  EXPECT_FALSE(a->playButton()->isSelected());
}

TEST_F(PlayerViewTest, TheSameVideoAgainStartsAFreshItemFromTheBeginning) {
  configure(*a, kFirstVideo);
  configure(*b, kFirstVideo);
  tap(a->playButton());
  advance(20);
  const auto item = player()->currentItem();
  tap(b->playButton()); // pauses A's video
  tap(b->playButton()); // plays in B
  EXPECT_NE(player()->currentItem(), item);
  EXPECT_LT(player()->currentTime(), avfoundation::Time::seconds(1, 600));
  EXPECT_TRUE(playing());
}

TEST_F(PlayerViewTest, AStartTimeSeeksFirstAndPlaysOnceTheSeekFinished) {
  configure(*a, kFirstVideo, avfoundation::Time::seconds(30, 600));
  tap(a->playButton()); // the seek completes on the next turn, then playback starts
  EXPECT_TRUE(playing());
  EXPECT_GE(player()->currentTime(), avfoundation::Time::seconds(30, 600));
  EXPECT_TRUE(video_diagnostics::take().empty());
}

TEST_F(PlayerViewTest, ResumingAPausedVideoRegistersNothingAgain) {
  configure(*a, kFirstVideo);
  tap(a->playButton());
  tap(a->playButton()); // pause
  EXPECT_FALSE(playing());
  EXPECT_TRUE(a->playButton()->isSelected());
  tap(a->playButton()); // resume
  EXPECT_TRUE(playing());
  EXPECT_EQ(layers(*a), 3u);
  EXPECT_EQ(host->starts.size(), 1u) << "a resume is no new start";
}

TEST_F(PlayerViewTest, RaisingTheVolumeUnmutesLoweringDoesNot) {
  configure(*a, kFirstVideo);
  tap(a->playButton());
  tap(a->muteButton());
  EXPECT_TRUE(player()->isMuted());
  EXPECT_TRUE(a->muteButton()->isSelected());
  const auto session = avfoundation::AudioSession::sharedInstance();
  session->simulateOutputVolumeChange(0.3f);
  EXPECT_TRUE(player()->isMuted());
  session->simulateOutputVolumeChange(0.6f);
  EXPECT_FALSE(player()->isMuted());
  EXPECT_TRUE(a->muteButton()->isSelected()) << "the button keeps its look";
}

TEST_F(PlayerViewTest, AFailedAudioSessionLeavesPlaybackAlone) {
  avfoundation::AudioSession::sharedInstance()->simulateActivationFailure(true);
  configure(*a, kFirstVideo);
  tap(a->playButton());
  EXPECT_TRUE(playing());
  tap(a->muteButton());
  avfoundation::AudioSession::sharedInstance()->simulateOutputVolumeChange(0.9f);
  EXPECT_TRUE(player()->isMuted()) << "no volume observation without an active session";
}

TEST_F(PlayerViewTest, AResetCancelsAPendingHideOfTheControls) {
  configure(*a, kFirstVideo);
  tap(a->playButton());
  advance(0.31); // controls shown, hide scheduled
  ASSERT_TRUE(a->isControlHidingScheduled());
  a->handleHomeButton(); // preplay resets and shows the overlay
  EXPECT_FALSE(a->isControlHidingScheduled());
  advance(4);
  EXPECT_EQ(a->gradientComponentView()->alpha(), 1);
}

TEST_F(PlayerViewTest, FullScreenGoesToTheHostAndResetsTheView) {
  configure(*a, kFirstVideo);
  tap(a->playButton());
  tap(a->fullScreenButton());
  EXPECT_EQ(host->fullScreen, std::vector<std::string>{kFirstVideo});
  EXPECT_FALSE(playing());
  EXPECT_EQ(layers(*a), 2u) << "back to the thumbnail";
}

TEST_F(PlayerViewTest, ASecondViewModelReplacesTheFirstAndGetsTheLastThumbnailAddress) {
  configure(*a, kFirstVideo);
  configure(*a, kSecondVideo);
  tap(a->playButton());
  EXPECT_EQ(player()->currentItem()->url().absoluteString(), kSecondVideo);
  EXPECT_EQ(host->starts.size(), 1u) << "only the second binding acts";
}
