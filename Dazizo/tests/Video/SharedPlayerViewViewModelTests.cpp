#include "Dazizo/Video/SharedPlayerViewViewModel.h"
#include "Dazizo/tests/Images/ImageFixtures.h"
#include "VideoTestSupport.h"

#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/rx/Rx.h"

using namespace dazizo;
using namespace dazizo::video_test;
using networking::HTTPMethod;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;

namespace {

class Host : public SharedPlayerViewDelegate {
public:
  void presentAVPlayerController(const std::string&, std::function<void()>) override {}
  void updateVideoState(const avfoundation::Time&) override {}
  void handleAnalyticsEventMainVideoClicked(std::optional<std::int64_t>, std::optional<std::string>) override {}
};

/// The view's side of the records: subjects in, every output element kept.
struct ViewModelTest : VideoFixture {
  ViewModelTest() {
    const SharedPlayerViewDataModel model(video(kFirstVideo, 7), host, avfoundation::LayerVideoGravity::resizeAspectFill);
    const auto output = SharedPlayerViewViewModel(model, UIKitMediaFetchService(client))
                            .transform({play.asObservable().asDriverOrEmpty(), mute.asObservable().asDriverOrEmpty(),
                                        fullScreen.asObservable().asDriverOrEmpty(),
                                        thumbnail.asObservable().asDriverOrEmpty(),
                                        reachedEnd.asObservable().asDriverOrEmpty(),
                                        home.asObservable().asDriverOrEmpty()});
    output.driverState
        .drive([this](const std::optional<PlayerStateChange>& change) {
          states.push_back(change ? std::optional(change->state) : std::nullopt);
          if (change) {
            EXPECT_EQ(change->model->videoModel().videoURL, kFirstVideo);
          }
        })
        .disposed(bag);
    output.driverDelegate.drive([this](const std::weak_ptr<SharedPlayerViewDelegate>& d) { delegates.push_back(d); })
        .disposed(bag);
    output.driverShouldPlay.drive([this](const rx::Unit&) { ++shouldPlay; }).disposed(bag);
    output.driverShouldMute.drive([this](const rx::Unit&) { ++shouldMute; }).disposed(bag);
    output.driverShouldEnableFullScreen.drive([this](const std::string& url) { fullScreenURLs.push_back(url); })
        .disposed(bag);
    output.driverSeekToBeginning.drive([this](const rx::Unit&) { ++rewinds; }).disposed(bag);
    output.driverLayerPlaceholderImage.drive([this](const std::optional<ui::Image>& i) { images.push_back(i); })
        .disposed(bag);
  }
  void tap(rx::PublishSubject<rx::Unit>& subject) { subject.onNext(rx::Unit{}); }

  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<FakeAPIClient> client = std::make_shared<FakeAPIClient>();
  rx::PublishSubject<rx::Unit> play, mute, fullScreen, reachedEnd, home;
  rx::PublishSubject<std::string> thumbnail;
  std::vector<std::optional<PlayerState>> states;
  std::vector<std::weak_ptr<SharedPlayerViewDelegate>> delegates;
  std::vector<std::string> fullScreenURLs;
  std::vector<std::optional<ui::Image>> images;
  int shouldPlay = 0, shouldMute = 0, rewinds = 0;
  rx::DisposeBag bag;
};

using States = std::vector<std::optional<PlayerState>>;

} // namespace

TEST_F(ViewModelTest, BindingStartsInPreplayAndHandsOverTheHostWeakly) {
  EXPECT_EQ(states, States{PlayerState::preplay});
  ASSERT_EQ(delegates.size(), 1u);
  EXPECT_EQ(delegates[0].lock(), host);
}

TEST_F(ViewModelTest, TapsWithoutAPlayerPlayOnceThenDecideNothing) {
  tap(play);
  tap(play);
  EXPECT_EQ(states, (States{PlayerState::preplay, PlayerState::play, std::nullopt}));
}

TEST_F(ViewModelTest, TapsFollowTheSharedPlayersStatusAndABurstShowsTheControlsOnce) {
  SharedAVPlayerManager::initialise(url(kFirstVideo));
  const auto player = SharedAVPlayerManager::player();
  tap(play); // paused: play
  player->play();
  advance(0.1);
  tap(play); // playing: pause
  player->pause();
  advance(0.1);
  tap(play); // paused again: play
  EXPECT_EQ(states, (States{PlayerState::preplay, PlayerState::play, PlayerState::pause, PlayerState::play}));
  EXPECT_EQ(shouldPlay, 0);
  advance(0.29);
  EXPECT_EQ(shouldPlay, 0);
  advance(0.02);
  EXPECT_EQ(shouldPlay, 1) << "one pulse 0.3 s after the last tap";
}

TEST_F(ViewModelTest, EndsCloseTogetherGiveOnePauseAndOneRewind) {
  tap(reachedEnd);
  advance(0.1);
  tap(reachedEnd);
  advance(0.29);
  EXPECT_EQ(rewinds, 0);
  advance(0.02);
  EXPECT_EQ(rewinds, 1);
  EXPECT_EQ(states, (States{PlayerState::preplay, PlayerState::pause}));
}

TEST_F(ViewModelTest, FullScreenAndHomeResetToPreplay) {
  tap(play);
  tap(fullScreen);
  tap(play);
  tap(home);
  EXPECT_EQ(fullScreenURLs, std::vector<std::string>{kFirstVideo});
  EXPECT_EQ(states, (States{PlayerState::preplay, PlayerState::play, PlayerState::preplay, PlayerState::play,
                            PlayerState::preplay}));
}

TEST_F(ViewModelTest, MuteTapsPassAtOnce) {
  tap(mute);
  tap(mute);
  tap(mute);
  EXPECT_EQ(shouldMute, 3);
}

TEST_F(ViewModelTest, OnlyTheLatestPlaceholderAddressIsShown) {
  const auto first = image_fixtures::uniqueURL("first.png");
  const auto second = image_fixtures::uniqueURL("second.png");
  client->stub(HTTPMethod::get, first.substr(first.find("/media/")),
               FakeReply::bytes(200, image_fixtures::pngBytes(ui::Color::red(), 4, 2)));
  client->stub(HTTPMethod::get, second.substr(second.find("/media/")),
               FakeReply::bytes(200, image_fixtures::pngBytes(ui::Color::blue(), 6, 3)));
  client->setHoldReplies(true);
  thumbnail.onNext(first);
  thumbnail.onNext(second);
  client->deliverPending();
  advance(0.1);
  ASSERT_EQ(images.size(), 1u);
  ASSERT_TRUE(images[0]);
  EXPECT_EQ(images[0]->size(), (ui::Size{6, 3}));
}

TEST_F(ViewModelTest, AFailedPlaceholderFetchGivesAnEmptyImage) {
  const auto missing = image_fixtures::uniqueURL("missing.png");
  client->stub(HTTPMethod::get, missing.substr(missing.find("/media/")), FakeReply::empty(404));
  thumbnail.onNext(missing);
  advance(0.1);
  EXPECT_EQ(images, std::vector<std::optional<ui::Image>>{std::nullopt});
}
