// The info card with its illustration from the sandbox's media route over loopback HTTP.
#include "Dazizo/Cards/InfoCard/InfoCardView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/APIClient.h"
#include "platform/ui/Window.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using namespace dazizo;

namespace {

class InfoCardOverSandboxTest : public ::testing::Test {
protected:
  void SetUp() override {
    networking::APIClient::resetForTesting();
    port = backend.start();
    client = std::make_shared<networking::APIClient>(std::make_shared<networking::URLSession>());
    service = std::make_shared<UIKitMediaFetchService>(client);
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
  }
  void TearDown() override {
    client.reset();
    networking::APIClient::resetForTesting();
  }
  /// The image cache lives for the whole process: each test asks with an address of its own.
  std::string media(const std::string& name) {
    static std::atomic<int> run{0};
    return "http://127.0.0.1:" + std::to_string(port) + "/media/" + name + "?card=" + std::to_string(run++);
  }
  std::shared_ptr<InfoCardView> showCard(const std::string& image) {
    auto card = makeStyled<InfoCardView>(UIViewStyle(Colors::eq(EQColors::backgroundColor)), ui::EdgeInsets{});
    window->addSubview(card);
    card->setFrame({{16, 60}, {343, 120}});
    card->configure(InfoCardViewModel(
        InfoCardModel(image, "Your pledge request is being processed.", "Know more", "doravorova://holdings/pledge"),
        service));
    return card;
  }
  std::size_t requestsFor(const std::string& path) {
    std::size_t count = 0;
    for (const auto& request : backend.server().requestLog()) {
      count += request.path == path;
    }
    return count;
  }

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::uint16_t port = 0;
  std::shared_ptr<networking::APIClient> client;
  std::shared_ptr<UIKitMediaFetchService> service;
  std::shared_ptr<ui::Window> window;
};

TEST_F(InfoCardOverSandboxTest, IllustrationArrivesFromTheMediaRouteAndShows) {
  auto card = showCard(media("card-illustration.png"));
  const auto& image = card->imageView();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil(
      [&] { return image->image() && image->image()->size().width == 600; }, std::chrono::seconds(10)));
  EXPECT_EQ(image->image()->size(), (ui::Size{600, 400}));
  EXPECT_FALSE(image->isHidden());
  EXPECT_EQ(requestsFor("/media/card-illustration.png"), 1u);
}

TEST_F(InfoCardOverSandboxTest, DataThatIsNoImageHidesTheIllustrationAndTheCardStays) {
  auto card = showCard(media("not-an-image.png"));
  ASSERT_TRUE(
      foundation::RunLoop::main().runUntil([&] { return card->imageView()->isHidden(); }, std::chrono::seconds(10)));
  EXPECT_EQ(requestsFor("/media/not-an-image.png"), 1u);
  EXPECT_EQ(card->infoLabel()->text(), "Your pledge request is being processed.");
  EXPECT_FALSE(card->knowMoreActionButton()->isHidden());
}

} // namespace
