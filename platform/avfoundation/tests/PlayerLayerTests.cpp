#include "platform/avfoundation/AudioSession.h"
#include "platform/avfoundation/PlayerViewController.h"
#include "platform/foundation/RunLoop.h"
#include "platform/rx/KeyValueObserving.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Render.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace avfoundation;

namespace {

const auto kClip = *foundation::URL::fromString("https://media.test/clip.mp4");
const auto kPoster = *foundation::URL::fromString("https://media.test/poster.mp4");

struct LayerFixture : ::testing::Test {
  LayerFixture() {
    MediaRegistry::removeAll();
    MediaRegistry::registerMedia(kClip.absoluteString(), {.duration = Time::seconds(90, 1)});
    const auto poster = ui::GraphicsImageRenderer({40, 30}, {.scale = 1}).image([](ui::GraphicsContext& c) {
      c.setFillColor(ui::Color::red());
      c.fill(ui::Rect(0, 0, 40, 30));
    });
    MediaRegistry::registerMedia(kPoster.absoluteString(), {.duration = Time::seconds(5, 1), .posterImage = poster});
  }
  ~LayerFixture() override { MediaRegistry::removeAll(); }

  static std::vector<std::uint8_t> pixels(const ui::Layer& layer) {
    return layer.contents ? layer.contents->pngData() : std::vector<std::uint8_t>{};
  }

  foundation::ScopedVirtualClock clock;
};

using PlayerLayerTest = LayerFixture;

} // namespace

TEST_F(PlayerLayerTest, TwoLayersOfOnePlayerShowTheSameFrameAsItPlays) {
  const auto player = Player::make(kClip);
  auto inlineLayer = PlayerLayer::make();
  auto otherLayer = PlayerLayer::make();
  inlineLayer->setFrame({0, 0, 160, 90});
  otherLayer->setFrame({0, 0, 160, 90});
  inlineLayer->setPlayer(player);
  otherLayer->setPlayer(player);
  ASSERT_TRUE(inlineLayer->isReadyForDisplay());
  const auto atStart = pixels(*inlineLayer);
  ASSERT_FALSE(atStart.empty());
  EXPECT_EQ(pixels(*otherLayer), atStart);

  player->play();
  clock->advance(2);
  const auto atTwo = pixels(*inlineLayer);
  EXPECT_NE(atTwo, atStart); // the drawn time moved on
  EXPECT_EQ(pixels(*otherLayer), atTwo);

  // One layer leaving the player does not stop the other.
  otherLayer->setPlayer(nullptr);
  EXPECT_FALSE(otherLayer->contents.has_value());
  clock->advance(1);
  EXPECT_NE(pixels(*inlineLayer), atTwo);

  player->pause();
  const auto paused = pixels(*inlineLayer);
  clock->advance(5);
  EXPECT_EQ(pixels(*inlineLayer), paused);
}

TEST_F(PlayerLayerTest, GravityPlacesThePosterInTheBounds) {
  const struct {
    LayerVideoGravity gravity;
    ui::Rect expected;
  } cases[] = {
      {LayerVideoGravity::resizeAspect, {20, 0, 160, 120}},
      {LayerVideoGravity::resizeAspectFill, {0, -15, 200, 150}},
      {LayerVideoGravity::resize, {0, 0, 200, 120}},
  };
  const auto layer = PlayerLayer::make(Player::make(kPoster)); // a 4:3 poster
  layer->setBounds({0, 0, 200, 120});
  for (const auto& c : cases) {
    layer->videoGravity = c.gravity;
    EXPECT_EQ(layer->videoRect(), c.expected);
  }
  layer->videoGravity = LayerVideoGravity::resizeAspect;
  layer->displayCurrentFrame();
  const auto average = ui::areaAverageColor(*layer->contents);
  ASSERT_TRUE(average.has_value());
  EXPECT_GT(average->redComponent(), 0.9); // the poster, not a plain frame
}

TEST_F(PlayerLayerTest, ViewControllerShowsItsPlayerFillingTheView) {
  const auto controller = std::make_shared<PlayerViewController>();
  controller->setPlayer(Player::make(kClip));
  const auto& view = controller->view();
  view->setFrame({0, 0, 320, 180});
  view->layoutIfNeeded();
  ASSERT_FALSE(view->layer()->sublayers().empty());
  EXPECT_EQ(view->layer()->sublayers().front(), controller->playerLayer());
  EXPECT_EQ(controller->playerLayer()->frame(), ui::Rect(0, 0, 320, 180));
  EXPECT_TRUE(controller->playerLayer()->contents.has_value());
  controller->player()->seek(Time::seconds(75, 1), Time::zero(), Time::zero());
  foundation::RunLoop::main().drain();
  EXPECT_EQ(frameTimeText(controller->player()->currentTime()), "1:15");
  EXPECT_TRUE(ui::renderPNG(*view, std::filesystem::path(std::getenv("DUDUV_HOME")) / "player-view-controller.png", 2));
}

TEST(AudioSession, OutputVolumeIsObservableAndActivationCanFail) {
  const auto& session = AudioSession::sharedInstance();
  session->reset();
  std::vector<float> seen;
  const auto subscription = rx::observeProperty(session, &AudioSession::outputVolume).subscribe([&](float v) {
    seen.push_back(v);
  });
  session->simulateOutputVolumeChange(0.8f);
  session->simulateOutputVolumeChange(0.8f);
  session->simulateOutputVolumeChange(1.7f);
  session->simulateOutputVolumeChange(-1);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.8f, 1.0f, 0.0f}));
  subscription.dispose();

  session->setActive(true);
  EXPECT_TRUE(session->isActive());
  session->setActive(false);
  session->simulateActivationFailure(true);
  EXPECT_THROW(session->setActive(true), AudioSessionError);
  EXPECT_FALSE(session->isActive());
  session->reset();
}
