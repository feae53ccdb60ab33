#include "Dazizo/Video/SharedPlayerViewDataModel.h"
#include "Dazizo/Video/VideoProfileProtocols.h"
#include "VideoTestSupport.h"

#include "platform/avfoundation/PlayerViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Window.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

using SharedAVPlayerManagerTest = VideoFixture;

/// Records the host layer named by each layer-removal notice (null for "no host").
struct RemovalLog {
  RemovalLog()
      : token(foundation::NotificationCenter::defaultCenter().addObserver(
            SharedAVPlayerNotificationConstants::WillRemoveLayerNotification, [this](const foundation::Notification& n) {
              const auto* host = n.value<std::shared_ptr<ui::Layer>>(SharedAVPlayerNotificationConstants::SuperLayerKey);
              ASSERT_NE(host, nullptr) << "the key is always present";
              hosts.push_back(*host);
              hostStillHeldLayer.push_back(*host && !(*host)->sublayers().empty());
            })) {}
  std::vector<std::shared_ptr<ui::Layer>> hosts;
  std::vector<bool> hostStillHeldLayer;
  foundation::ObserverToken token;
};

} // namespace

TEST_F(SharedAVPlayerManagerTest, FirstInitialiseBuildsTheEngineAndTheSameAddressKeepsItsItem) {
  EXPECT_FALSE(SharedAVPlayerManager::player());
  EXPECT_FALSE(SharedAVPlayerManager::url());

  EXPECT_TRUE(SharedAVPlayerManager::initialise(url(kFirstVideo)));
  const auto player = SharedAVPlayerManager::player();
  ASSERT_TRUE(player);
  const auto item = player->currentItem();
  EXPECT_EQ(SharedAVPlayerManager::url()->absoluteString(), kFirstVideo);

  player->play();
  advance(5);
  EXPECT_FALSE(SharedAVPlayerManager::initialise(url(kFirstVideo)));
  EXPECT_EQ(player->currentItem(), item);
  EXPECT_EQ(player->currentTime(), avfoundation::Time::seconds(5, 600)) << "position kept";
  EXPECT_EQ(player->rate(), 1.0f) << "rate kept";
}

TEST_F(SharedAVPlayerManagerTest, AnotherAddressSwapsTheItemOfTheSamePlayer) {
  SharedAVPlayerManager::initialise(url(kFirstVideo));
  const auto player = SharedAVPlayerManager::player();
  const auto firstItem = player->currentItem();

  EXPECT_TRUE(SharedAVPlayerManager::initialise(url(kSecondVideo)));
  EXPECT_EQ(SharedAVPlayerManager::player(), player);
  ASSERT_TRUE(player->currentItem());
  EXPECT_NE(player->currentItem(), firstItem);
  EXPECT_EQ(player->currentItem()->url().absoluteString(), kSecondVideo);
  EXPECT_EQ(SharedAVPlayerManager::url()->absoluteString(), kSecondVideo);
  EXPECT_EQ(player->rate(), 0.0f) << "the manager neither starts nor pauses";
}

TEST_F(SharedAVPlayerManagerTest, TakingTheLayerNamesItsPreviousHostBeforeItLeaves) {
  RemovalLog log;
  SharedAVPlayerManager::initialise(url(kFirstVideo));

  const auto layer = SharedAVPlayerManager::playerLayer();
  ASSERT_TRUE(layer);
  ASSERT_EQ(log.hosts.size(), 1u);
  EXPECT_EQ(log.hosts[0], nullptr) << "a layer never hosted names an empty host";

  auto first = ui::Layer::make();
  auto second = ui::Layer::make();
  first->addSublayer(layer);
  second->addSublayer(SharedAVPlayerManager::playerLayer());

  ASSERT_EQ(log.hosts.size(), 2u);
  EXPECT_EQ(log.hosts[1], first);
  EXPECT_TRUE(log.hostStillHeldLayer[1]) << "observers see the old host before the layer is removed";
  EXPECT_TRUE(first->sublayers().empty());
  ASSERT_EQ(second->sublayers().size(), 1u);
  EXPECT_EQ(second->sublayers()[0], layer);
}

TEST_F(SharedAVPlayerManagerTest, CleanupDropsTheEngineAndTheNextInitialiseBuildsANewOne) {
  RemovalLog log;
  SharedAVPlayerManager::cleanup(); // nothing to clean
  EXPECT_FALSE(SharedAVPlayerManager::playerLayer());
  EXPECT_TRUE(log.hosts.empty()) << "no engine, no notice";

  SharedAVPlayerManager::initialise(url(kFirstVideo));
  const auto oldPlayer = SharedAVPlayerManager::player();
  auto host = ui::Layer::make();
  host->addSublayer(SharedAVPlayerManager::playerLayer());
  log.hosts.clear();

  SharedAVPlayerManager::cleanup();
  EXPECT_TRUE(host->sublayers().empty());
  EXPECT_TRUE(log.hosts.empty()) << "cleanup posts nothing";
  EXPECT_FALSE(SharedAVPlayerManager::player());
  EXPECT_FALSE(SharedAVPlayerManager::url());
  EXPECT_FALSE(SharedAVPlayerManager::playerLayer());

  EXPECT_TRUE(SharedAVPlayerManager::initialise(url(kFirstVideo)));
  EXPECT_NE(SharedAVPlayerManager::player(), oldPlayer);
}

namespace {

class Host : public SharedPlayerViewDelegate {
public:
  void presentAVPlayerController(const std::string&, std::function<void()>) override {}
  void updateVideoState(const avfoundation::Time&) override {}
  void handleAnalyticsEventMainVideoClicked(std::optional<std::int64_t>, std::optional<std::string>) override {}
};

} // namespace

TEST_F(SharedAVPlayerManagerTest, DataModelStartsAtZeroAndHoldsItsHostWeakly) {
  auto host = std::make_shared<Host>();
  SharedPlayerViewDataModel model(video(kFirstVideo), host, avfoundation::LayerVideoGravity::resizeAspectFill);
  const auto copy = model;
  EXPECT_EQ(model.seekTime(), avfoundation::Time::zero());
  EXPECT_EQ(copy.delegate(), host);
  host.reset();
  EXPECT_EQ(model.delegate(), nullptr);
  EXPECT_EQ(copy.delegate(), nullptr);
}

namespace {

class FullScreenScreen : public ui::ViewController, public SharedAVPlayerFullScreenPresentable {};

struct FullScreenTest : VideoFixture {
  FullScreenTest() {
    window = ui::View::make<ui::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
  }
  std::shared_ptr<avfoundation::Player> presentedPlayer() const {
    auto controller = std::dynamic_pointer_cast<avfoundation::PlayerViewController>(screen->presentedViewController());
    return controller ? controller->player() : nullptr;
  }

  std::shared_ptr<FullScreenScreen> screen = ui::ViewController::make<FullScreenScreen>();
  std::shared_ptr<ui::Window> window;
};

} // namespace

TEST_F(FullScreenTest, StartsASeparatePlayerWhereTheSharedOneStands) {
  SharedAVPlayerManager::initialise(url(kFirstVideo));
  const auto shared = SharedAVPlayerManager::player();
  shared->play();
  advance(20);
  shared->pause();

  int completions = 0;
  screen->showAVPlayerController(kFirstVideo, [&] { ++completions; });
  advance(1); // the presentation and the seek complete
  const auto player = presentedPlayer();
  ASSERT_TRUE(player);
  EXPECT_NE(player, shared);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(player->rate(), 1.0f);
  EXPECT_GE(player->currentTime(), avfoundation::Time::seconds(20, 600));
  EXPECT_EQ(shared->rate(), 0.0f) << "the shared player is not moved";
}

TEST_F(FullScreenTest, WithoutASharedPlayerPlaysFromTheStart) {
  screen->showAVPlayerController(kSecondVideo, {});
  EXPECT_TRUE(presentedPlayer());
  EXPECT_EQ(presentedPlayer()->currentTime(), avfoundation::Time::zero());
  advance(1);
  EXPECT_EQ(presentedPlayer()->rate(), 1.0f);
  EXPECT_FALSE(SharedAVPlayerManager::player()) << "full screen builds no shared engine";
}

TEST_F(FullScreenTest, AnAddressThatIsNoURLPresentsNothing) {
  bool completed = false;
  screen->showAVPlayerController("", [&] { completed = true; });
  advance(1);
  EXPECT_FALSE(screen->presentedViewController());
  EXPECT_FALSE(completed);
  EXPECT_EQ(video_diagnostics::take(), std::vector<std::string>{"could not get shared player instance"});
}
