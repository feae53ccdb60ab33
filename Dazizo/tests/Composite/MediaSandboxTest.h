// A test fixture with the in-process sandbox started and a media fetch service over a real API client, for the
// composite views that load pictures through the sandbox's media route.
#pragma once

#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "Dazizo/tests/Composite/CompositeTestSupport.h"
#include "platform/networking/APIClient.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

namespace dazizo::testing {

class MediaSandboxTest : public ::testing::Test {
protected:
  void SetUp() override {
    networking::APIClient::resetForTesting();
    ui::takeLayoutDiagnostics();
    port = backend.start();
    client = std::make_shared<networking::APIClient>(std::make_shared<networking::URLSession>());
    service = std::make_shared<UIKitMediaFetchService>(client);
  }
  void TearDown() override {
    client.reset();
    networking::APIClient::resetForTesting();
  }
  /// The address of a media file; each call is new to the process-wide image cache.
  std::string media(const std::string& name) {
    static std::atomic<int> run{0};
    return "http://127.0.0.1:" + std::to_string(port) + "/media/" + name + "?run=" + std::to_string(run++);
  }
  /// Runs the main loop until `done` (at most 10 seconds), then lays the window out.
  void waitFor(const std::function<bool()>& done) {
    foundation::RunLoop::main().runUntil(done, std::chrono::seconds(10));
    settle(window);
  }

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::uint16_t port = 0;
  std::shared_ptr<networking::APIClient> client;
  std::shared_ptr<UIKitMediaFetchService> service;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
};

} // namespace dazizo::testing
