#include "platform/avfoundation/Player.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

using namespace avfoundation;
using foundation::NotificationCenter;

namespace {

const auto kTen = *foundation::URL::fromString("https://media.test/ten.mp4");
const auto kTwenty = *foundation::URL::fromString("https://media.test/twenty.mp4");
const auto kBuffering = *foundation::URL::fromString("https://media.test/slow.mp4");
const auto kUnknown = *foundation::URL::fromString("https://media.test/missing.mp4");

Time secs(double s) { return Time::seconds(s, 1000); }

struct PlayerFixture : ::testing::Test {
  PlayerFixture() {
    MediaRegistry::removeAll();
    MediaRegistry::registerMedia(kTen.absoluteString(), {.duration = secs(10), .keyFrameInterval = secs(2)});
    MediaRegistry::registerMedia(kTwenty.absoluteString(), {.duration = secs(20)});
    MediaRegistry::registerMedia(kBuffering.absoluteString(), {.duration = secs(5), .startupDelay = 2});
  }
  ~PlayerFixture() override { MediaRegistry::removeAll(); }

  void advance(double seconds) { clock->advance(seconds); }
  void drain() { foundation::RunLoop::main().drain(); }

  foundation::ScopedVirtualClock clock;
};

using PlayerTest = PlayerFixture;

} // namespace

TEST_F(PlayerTest, PlayingToTheEndPostsTheEndNoticeOnceForThatItemOnly) {
  const auto first = Player::make(kTen);
  const auto second = Player::make(kTwenty);
  std::vector<std::string> heardByFirstItem, heardByAll;
  auto forFirst = NotificationCenter::defaultCenter().addObserver(
      PlayerItem::didPlayToEndTimeNotification, first->currentItem(),
      [&](const foundation::Notification& n) { heardByFirstItem.push_back(n.object.as<PlayerItem>()->url().path()); });
  auto forAll = NotificationCenter::defaultCenter().addObserver(
      PlayerItem::didPlayToEndTimeNotification,
      [&](const foundation::Notification& n) { heardByAll.push_back(n.object.as<PlayerItem>()->url().path()); });

  first->play();
  second->play();
  advance(9.5);
  EXPECT_EQ(first->currentTime(), secs(9.5));
  EXPECT_EQ(first->timeControlStatus(), PlayerTimeControlStatus::playing);
  EXPECT_TRUE(heardByAll.empty());

  advance(1);
  EXPECT_EQ(heardByFirstItem, std::vector<std::string>{"/ten.mp4"});
  EXPECT_EQ(first->currentTime(), secs(10)); // stays at the end, paused
  EXPECT_EQ(first->timeControlStatus(), PlayerTimeControlStatus::paused);
  EXPECT_EQ(first->rate(), 0);
  EXPECT_EQ(second->timeControlStatus(), PlayerTimeControlStatus::playing);
  EXPECT_EQ(second->currentTime(), secs(10.5));

  advance(30);
  EXPECT_EQ(heardByFirstItem, std::vector<std::string>{"/ten.mp4"});
  EXPECT_EQ(heardByAll, (std::vector<std::string>{"/ten.mp4", "/twenty.mp4"}));
}

TEST_F(PlayerTest, ReplacedItemStopsAdvancingAndNeverPostsItsEnd) {
  const auto player = Player::make(kTen);
  int ends = 0;
  auto token = NotificationCenter::defaultCenter().addObserver(PlayerItem::didPlayToEndTimeNotification,
                                                               [&](const foundation::Notification&) { ++ends; });
  player->play();
  advance(5);
  const auto old = player->currentItem();
  player->replaceCurrentItem(PlayerItem::make(kTwenty));
  advance(6);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(old->currentTime(), secs(5));
  EXPECT_EQ(player->currentTime(), secs(6)); // the new item plays from its start
  player->replaceCurrentItem(nullptr);
  EXPECT_EQ(player->timeControlStatus(), PlayerTimeControlStatus::waitingToPlayAtSpecifiedRate);
  EXPECT_EQ(player->currentTime(), Time::zero());
}

TEST_F(PlayerTest, PeriodicObserversFireAtTheirIntervalWhilePlayingAndNotWhilePaused) {
  const auto player = Player::make(kTwenty);
  std::vector<double> fired;
  const auto token = player->addPeriodicTimeObserver(secs(1), [&](const Time& t) { fired.push_back(t.inSeconds()); });
  advance(3);
  EXPECT_TRUE(fired.empty()); // paused from the start

  player->play();
  EXPECT_EQ(fired, std::vector<double>{0}); // playback started
  advance(3.5);
  EXPECT_EQ(fired, (std::vector<double>{0, 1, 2, 3}));
  player->pause();
  EXPECT_EQ(fired, (std::vector<double>{0, 1, 2, 3, 3.5})); // playback stopped
  advance(10);
  EXPECT_EQ(fired.size(), 5u);

  player->play();
  advance(0.5);
  EXPECT_EQ(fired, (std::vector<double>{0, 1, 2, 3, 3.5, 3.5, 4}));
  player->removeTimeObserver(token);
  advance(5);
  EXPECT_EQ(fired.size(), 7u);
}

TEST_F(PlayerTest, SeekMovesTheTimeWithinItsToleranceAndCompletesLater) {
  // Key frames every 2 s in a 10 s item.
  const struct {
    double target;
    Time before, after;
    double landing;
  } cases[] = {
      {3.3, Time::zero(), Time::zero(), 3.3},
      {3.3, Time::positiveInfinity(), Time::positiveInfinity(), 4},
      {3.3, secs(2), Time::zero(), 2},
      {3.3, secs(0.5), secs(0.5), 3.3},
      {6, secs(1), secs(1), 6},
      {12, Time::zero(), Time::zero(), 10},
      {-1, Time::zero(), Time::zero(), 0},
  };
  const auto player = Player::make(kTen);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    std::optional<bool> finished;
    player->seek(secs(c.target), c.before, c.after, [&](bool f) { finished = f; });
    EXPECT_EQ(player->currentTime(), secs(c.landing));
    EXPECT_EQ(finished, std::nullopt);
    drain();
    EXPECT_EQ(finished, true);
  }
}

TEST_F(PlayerTest, NewerSeekOrItemEndsThePendingSeekUnfinished) {
  const auto player = Player::make(kTen);
  std::vector<std::string> log;
  std::vector<double> jumps;
  const auto token = player->addPeriodicTimeObserver(secs(1), [&](const Time& t) { jumps.push_back(t.inSeconds()); });
  player->seek(secs(2), Time::zero(), Time::zero(), [&](bool f) { log.push_back("first " + std::to_string(f)); });
  player->seek(secs(7), Time::zero(), Time::zero(), [&](bool f) { log.push_back("second " + std::to_string(f)); });
  drain();
  EXPECT_EQ(log, (std::vector<std::string>{"first 0", "second 1"}));
  EXPECT_EQ(jumps, std::vector<double>{7}); // observers hear the jump that happened

  player->seek(secs(1), [&](bool f) { log.push_back("third " + std::to_string(f)); });
  player->replaceCurrentItem(PlayerItem::make(kTwenty));
  player->replaceCurrentItem(nullptr);
  player->seek(secs(1), [&](bool f) { log.push_back("no item " + std::to_string(f)); });
  drain();
  EXPECT_EQ(log, (std::vector<std::string>{"first 0", "second 1", "third 0", "no item 0"}));

  // Playing goes on from where a seek landed.
  player->replaceCurrentItem(PlayerItem::make(kTen));
  player->play();
  advance(1);
  player->seek(secs(8), Time::zero(), Time::zero());
  advance(1.5);
  EXPECT_EQ(player->currentTime(), secs(9.5));
}

TEST_F(PlayerTest, PlaybackWaitsUntilTheItemIsLikelyToKeepUp) {
  const auto player = Player::make(kBuffering);
  EXPECT_FALSE(player->currentItem()->isPlaybackLikelyToKeepUp());
  player->play();
  EXPECT_EQ(player->timeControlStatus(), PlayerTimeControlStatus::waitingToPlayAtSpecifiedRate);
  advance(1.5);
  EXPECT_EQ(player->currentTime(), Time::zero());
  advance(0.5);
  EXPECT_TRUE(player->currentItem()->isPlaybackLikelyToKeepUp());
  EXPECT_EQ(player->timeControlStatus(), PlayerTimeControlStatus::playing);
  advance(1);
  EXPECT_EQ(player->currentTime(), secs(1));

  // An address nobody registered cannot be loaded: it fails and never plays.
  const auto missing = Player::make(kUnknown);
  EXPECT_EQ(missing->currentItem()->status(), PlayerItem::Status::failed);
  EXPECT_TRUE(missing->currentItem()->duration().isIndefinite());
  missing->play();
  advance(60);
  EXPECT_EQ(missing->timeControlStatus(), PlayerTimeControlStatus::waitingToPlayAtSpecifiedRate);
  EXPECT_EQ(missing->currentTime(), Time::zero());
}
