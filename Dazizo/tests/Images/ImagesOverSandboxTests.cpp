// The media fetch service and the image view against the in-process sandbox's media route over loopback HTTP: the
// shared cache saves the second request, a failed fetch leaves the placeholder, the session goes only where asked.
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Images/ZMImageView.h"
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
  static std::optional<ui::Size> shownSize(const ZMImageView& view) {
    return view.image() ? std::optional<ui::Size>(view.image()->size()) : std::nullopt;
  }

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::uint16_t port = 0;
  std::shared_ptr<networking::APIClient> client;
  std::shared_ptr<UIKitMediaFetchService> service;
};

TEST_F(ImagesOverSandboxTest, ASecondViewOfTheSameAddressComesFromTheCacheWithoutARequest) {
  const std::string address = url("/media/icon-square.png");
  const auto first = load(address);
  EXPECT_EQ(shownSize(*first), (ui::Size{256, 256}));
  ASSERT_EQ(requestsFor("/media/icon-square.png"), 1u);

  const auto second = load(address);
  EXPECT_EQ(second->image(), first->image()) << "the very image the cache kept";
  EXPECT_EQ(requestsFor("/media/icon-square.png"), 1u);
}

TEST_F(ImagesOverSandboxTest, AFailedFetchLeavesThePlaceholder) {
  for (const std::string path : {"/media/no-such-picture.png", "/media/not-an-image.png"}) {
    const auto view = load(url(path));
    EXPECT_EQ(view->image(), kit_image::placeholder()) << path;
    EXPECT_EQ(requestsFor(path), 1u) << path;
  }
}

TEST_F(ImagesOverSandboxTest, TheSessionTokenGoesOnlyWhereItIsAskedFor) {
  const auto signedIn = load(url("/media/secure/logo-small.png"), true);
  EXPECT_EQ(shownSize(*signedIn), (ui::Size{64, 64}));
  const auto anonymous = load(url("/media/secure/banner-wide.png"), false);
  EXPECT_EQ(anonymous->image(), kit_image::placeholder()) << "the session-only image needs the token";
  EXPECT_EQ(shownSize(*load(url("/media/banner-wide.png"), false)), (ui::Size{1200, 400}));

  for (const auto& request : backend.server().requestLog()) {
    const bool asked = request.path == "/media/secure/logo-small.png";
    EXPECT_EQ(request.header("Authorization").has_value(), asked) << request.path;
    EXPECT_EQ(request.header("X-User-Id").has_value(), asked) << request.path;
  }
}

TEST_F(ImagesOverSandboxTest, BytesArriveOnTheClientsThreadAndComplete) {
  std::atomic<bool> done{false};
  std::optional<foundation::Data> bytes;
  std::thread::id thread;
  rx::DisposeBag bag;
  service->fetchData(url("/media/card-illustration.jpg"), false)
      .subscribe([&](const std::optional<foundation::Data>& data) {
        bytes = data;
        thread = std::this_thread::get_id();
      }, {}, [&] { done = true; })
      .disposed(bag);
  foundation::RunLoop::main().runUntil([&] { return done.load(); }, std::chrono::seconds(10));
  ASSERT_TRUE(done);
  ASSERT_TRUE(bytes);
  ASSERT_GE(bytes->size(), 3u);
  EXPECT_EQ(bytes->vector()[0], 0xFF) << "the JPEG's own bytes, undecoded";
  EXPECT_EQ(bytes->vector()[1], 0xD8);
  EXPECT_NE(thread, std::this_thread::get_id());
}

} // namespace
