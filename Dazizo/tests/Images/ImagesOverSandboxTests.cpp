// The media fetch service and the image view against the in-process sandbox over loopback HTTP: the shared cache
// saves the second request, a failed fetch leaves the placeholder, the session goes only where it is asked for.
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/tests/Images/ImageFixtures.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/APIClient.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using namespace dazizo;

namespace {

class ImagesOverSandboxTest : public ::testing::Test {
protected:
  void SetUp() override {
    networking::APIClient::resetForTesting();
    backend.server().route("GET", "/media/{name}", [](const sandbox::Request& request) {
      return image(request.pathParameter("name"));
    });
    backend.routeWithSession("GET", "/media/private/{name}", [](const sandbox::Request& request) {
      return image(request.pathParameter("name"));
    });
    port = backend.start();
    client = std::make_shared<networking::APIClient>(std::make_shared<networking::URLSession>());
    const auto& user = backend.fixtures().demoUser;
    client->setUserMeta(networking::UserMeta{user.accessToken, user.userID});
    service = std::make_shared<UIKitMediaFetchService>(client);
  }
  void TearDown() override {
    client.reset();
    networking::APIClient::resetForTesting();
  }

  /// "red.png" and the like: a small PNG of that colour; any other name is not found.
  static sandbox::Response image(const std::string& name) {
    const std::map<std::string, ui::Color> colors = {
        {"red.png", ui::Color::red()}, {"blue.png", ui::Color::blue()}, {"green.png", ui::Color::green()}};
    const auto found = colors.find(name);
    if (found == colors.end()) {
      return sandbox::Response::json(404, R"({"meta":{"code":"404","message":"Not found"}})");
    }
    sandbox::Response response;
    response.headers.push_back({"Content-Type", "image/png"});
    response.body = std::string(image_fixtures::pngBytes(found->second).stringView());
    return response;
  }
  /// Each test takes addresses of its own: the image cache lives for the whole process.
  std::string url(const std::string& path) {
    static std::atomic<int> run{0};
    return "http://127.0.0.1:" + std::to_string(port) + path + "?run=" + std::to_string(run++);
  }
  std::size_t requestsFor(const std::string& path) {
    std::size_t count = 0;
    for (const auto& request : backend.server().requestLog()) {
      count += request.path == path;
    }
    return count;
  }
  /// Loads `address` into a new view and waits until the view shows something.
  std::shared_ptr<ZMImageView> load(const std::string& address, bool isSessionTokenRequired = false) {
    auto view = ZMImageView::make(service);
    view->setImage(address, isSessionTokenRequired);
    foundation::RunLoop::main().runUntil([&] { return view->image().has_value(); }, std::chrono::seconds(10));
    return view;
  }
  static std::optional<ui::Color> shownColor(const ZMImageView& view) {
    return view.image() ? ui::areaAverageColor(*view.image()) : std::nullopt;
  }

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::uint16_t port = 0;
  std::shared_ptr<networking::APIClient> client;
  std::shared_ptr<UIKitMediaFetchService> service;
};

TEST_F(ImagesOverSandboxTest, ASecondViewOfTheSameAddressComesFromTheCacheWithoutARequest) {
  const std::string address = url("/media/red.png");
  const auto first = load(address);
  EXPECT_EQ(shownColor(*first), ui::Color::red());
  ASSERT_EQ(requestsFor("/media/red.png"), 1u);

  const auto second = load(address);
  EXPECT_EQ(shownColor(*second), ui::Color::red());
  EXPECT_EQ(requestsFor("/media/red.png"), 1u);
}

TEST_F(ImagesOverSandboxTest, AFailedFetchLeavesThePlaceholder) {
  const auto view = load(url("/media/missing.png"));
  EXPECT_EQ(view->image(), kit_image::placeholder());
  EXPECT_EQ(requestsFor("/media/missing.png"), 1u);
}

TEST_F(ImagesOverSandboxTest, TheSessionTokenGoesOnlyWhereItIsAskedFor) {
  const auto signedIn = load(url("/media/private/blue.png"), true);
  EXPECT_EQ(shownColor(*signedIn), ui::Color::blue());
  const auto anonymous = load(url("/media/private/green.png"), false);
  EXPECT_EQ(anonymous->image(), kit_image::placeholder()) << "the session-only image needs the token";
  load(url("/media/green.png"), false);

  for (const auto& request : backend.server().requestLog()) {
    const bool asked = request.path == "/media/private/blue.png";
    EXPECT_EQ(request.header("Authorization").has_value(), asked) << request.path;
    EXPECT_EQ(request.header("X-User-Id").has_value(), asked) << request.path;
  }
}

TEST_F(ImagesOverSandboxTest, BytesArriveOnTheClientsThreadAndComplete) {
  std::atomic<bool> done{false};
  std::optional<foundation::Data> bytes;
  std::thread::id thread;
  rx::DisposeBag bag;
  service->fetchData(url("/media/red.png"), false)
      .subscribe([&](const std::optional<foundation::Data>& data) {
        bytes = data;
        thread = std::this_thread::get_id();
      }, {}, [&] { done = true; })
      .disposed(bag);
  foundation::RunLoop::main().runUntil([&] { return done.load(); }, std::chrono::seconds(10));
  ASSERT_TRUE(done);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->vector(), image_fixtures::pngBytes(ui::Color::red()).vector());
  EXPECT_NE(thread, std::this_thread::get_id());
}

} // namespace
