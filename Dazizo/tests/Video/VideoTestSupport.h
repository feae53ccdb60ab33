// What the video tests share: registered media on a virtual clock, a fresh shared engine and clean diagnostics.
#pragma once

#include "Dazizo/Video/SharedAVPlayerManager.h"
#include "Dazizo/Video/VideoDiagnostics.h"
#include "Dazizo/Video/VideoModel.h"
#include "platform/avfoundation/AudioSession.h"
#include "platform/avfoundation/MediaRegistry.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

namespace dazizo::video_test {

inline const std::string kFirstVideo = "https://media.duduv.test/first.mp4";
inline const std::string kSecondVideo = "https://media.duduv.test/second.mp4";

inline VideoModel video(const std::string& url, std::optional<std::int64_t> id = std::nullopt,
                        const std::string& title = "A video") {
  return VideoModel{url, title, "", std::nullopt, id};
}

inline foundation::URL url(const std::string& text) { return *foundation::URL::fromString(text); }

class VideoFixture : public ::testing::Test {
protected:
  VideoFixture() {
    ui::Screen::main().reset();
    ui::Application::shared().reset();
    avfoundation::MediaRegistry::removeAll();
    avfoundation::MediaRegistry::registerMedia(kFirstVideo, {.duration = avfoundation::Time::seconds(120, 600)});
    avfoundation::MediaRegistry::registerMedia(kSecondVideo, {.duration = avfoundation::Time::seconds(30, 600)});
    avfoundation::AudioSession::sharedInstance()->reset();
    SharedAVPlayerManager::cleanup();
    video_diagnostics::take();
  }
  ~VideoFixture() override {
    SharedAVPlayerManager::cleanup();
    avfoundation::MediaRegistry::removeAll();
    avfoundation::AudioSession::sharedInstance()->reset();
    ui::Application::shared().reset();
  }

  /// Moves the clock and runs what fell due on the main queue.
  void advance(double seconds) {
    clock->advance(seconds);
    foundation::RunLoop::main().drain();
  }

  foundation::ScopedVirtualClock clock;
};

} // namespace dazizo::video_test
