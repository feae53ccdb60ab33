// The container's thumbnails come from the sandbox's media route over loopback, and its sample videos play on the
// stand-in's clock.
#include "Dazizo/Video/SharedAVPlayerManager.h"
#include "Dazizo/Video/SharedPlayerView.h"
#include "Dazizo/Video/SharedPlayerViewViewModel.h"
#include "platform/avfoundation/MediaRegistry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/APIClient.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class VideoOverSandboxTest : public ::testing::Test {
protected:
  void SetUp() override {
    networking::APIClient::resetForTesting();
    backend.start();
    client = std::make_shared<networking::APIClient>(std::make_shared<networking::URLSession>());
    SharedAVPlayerManager::cleanup();
  }
  void TearDown() override {
    SharedAVPlayerManager::cleanup();
    avfoundation::MediaRegistry::removeAll();
    client.reset();
    networking::APIClient::resetForTesting();
  }
  std::string address(const std::string& path) const { return backend.baseURL() + path; }

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::shared_ptr<networking::APIClient> client;
};

} // namespace

TEST_F(VideoOverSandboxTest, TheThumbnailLoadsFromTheMediaRouteBeforeTheSampleVideoPlays) {
  // The sandbox's first sample video (its videos.json): 125 s, with its 16:9 thumbnail.
  const VideoModel video{address("/media/market-basics.mp4"), "Market basics in two minutes",
                         address("/media/video-thumb-market-basics.png"), std::nullopt, 1};
  avfoundation::MediaRegistry::registerMedia(video.videoURL, {.duration = avfoundation::Time::seconds(125, 600)});

  auto view = SharedPlayerView::make();
  view->setFrame({0, 0, 320, 180});
  view->layoutIfNeeded();
  view->configure(SharedPlayerViewViewModel(
      SharedPlayerViewDataModel(video, nullptr, avfoundation::LayerVideoGravity::resizeAspectFill),
      UIKitMediaFetchService(client)));
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return view->imageLayer()->contents.has_value(); }));
  EXPECT_EQ(view->imageLayer()->contents->size(), (ui::Size{640, 360}));

  view->playButton()->simulateTap();
  foundation::RunLoop::main().runUntil([&] { return view->layer()->sublayers().size() == 3; });
  EXPECT_EQ(SharedAVPlayerManager::url()->absoluteString(), video.videoURL);
  EXPECT_EQ(SharedAVPlayerManager::player()->currentItem()->duration(), avfoundation::Time::seconds(125, 600));
}
