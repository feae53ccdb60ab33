// The media fetch service against the scripted client: the shared cache, decoding, cancelling and the bytes road.
#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "Dazizo/tests/Images/ImageFixtures.h"
#include "platform/networking/testing/FakeAPIClient.h"

#include <gtest/gtest.h>

using namespace dazizo;
using networking::HTTPMethod;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;

namespace {

struct Received {
  std::vector<std::optional<ui::Image>> images;
  int completions = 0;
  int errors = 0;
};

Received collect(const rx::Observable<std::optional<ui::Image>>& stream) {
  Received received;
  stream
      .subscribe([&](const std::optional<ui::Image>& image) { received.images.push_back(image); },
                 [&](std::exception_ptr) { ++received.errors; }, [&] { ++received.completions; })
      .dispose();
  return received;
}

class MediaFetchServiceTest : public ::testing::Test {
protected:
  std::string pathOf(const std::string& url) { return url.substr(url.find("/media/")); }
  void stubImage(const std::string& url, const ui::Color& color) {
    client->stub(HTTPMethod::get, pathOf(url), FakeReply::bytes(200, image_fixtures::pngBytes(color)));
  }

  std::shared_ptr<FakeAPIClient> client = std::make_shared<FakeAPIClient>();
  UIKitMediaFetchService service{client};
};

TEST_F(MediaFetchServiceTest, CachedImageIsServedWithoutARequestOnlyForTheSameString) {
  const std::string url = image_fixtures::uniqueURL("logo.png");
  stubImage(url, ui::Color::red());

  const Received first = collect(service.fetchImage(url, false, true));
  ASSERT_EQ(first.images.size(), 1u);
  ASSERT_TRUE(first.images[0]);
  EXPECT_EQ(first.images[0]->size(), (ui::Size{4, 2}));
  EXPECT_EQ(first.completions, 1);
  EXPECT_EQ(client->capturedRequests().size(), 1u);

  const Received again = collect(service.fetchImage(url, false, true));
  ASSERT_EQ(again.images.size(), 1u);
  EXPECT_EQ(again.images[0], first.images[0]);
  EXPECT_EQ(client->capturedRequests().size(), 1u) << "a cache hit makes no request";

  // Another service instance shares the same cache; another spelling of the address does not.
  UIKitMediaFetchService other(client);
  collect(other.fetchImage(url, false, true));
  EXPECT_EQ(client->capturedRequests().size(), 1u);
  collect(other.fetchImage(url + "?", false, true));
  EXPECT_EQ(client->capturedRequests().size(), 2u);
}

TEST_F(MediaFetchServiceTest, BypassingTheCacheAlwaysFetchesAndRefreshesTheEntry) {
  const std::string url = image_fixtures::uniqueURL("banner.png");
  stubImage(url, ui::Color::red());
  const auto red = collect(service.fetchImage(url, false, true)).images.at(0);

  stubImage(url, ui::Color::blue());
  const auto blue = collect(service.fetchImage(url, false, false)).images.at(0);
  EXPECT_EQ(client->capturedRequests().size(), 2u);
  ASSERT_TRUE(red && blue);
  EXPECT_NE(*red, *blue);

  EXPECT_EQ(collect(service.fetchImage(url, false, true)).images.at(0), blue);
  EXPECT_EQ(client->capturedRequests().size(), 2u);
}

TEST_F(MediaFetchServiceTest, MissingOrUndecodableBytesGiveOneAbsentImageAndKeepTheCache) {
  struct Case {
    const char* name;
    FakeReply reply;
  };
  const Case cases[] = {
      {"not an image", FakeReply::bytes(200, foundation::Data::fromString("<html>nope</html>"))},
      {"not found", FakeReply::empty(404)},
      {"no connection", FakeReply::noConnection()},
      {"session expired", FakeReply::json(401, R"({"meta":{"code":"401"}})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string url = image_fixtures::uniqueURL("broken.png");
    stubImage(url, ui::Color::green());
    const auto cached = collect(service.fetchImage(url, false, true)).images.at(0);

    client->stub(HTTPMethod::get, pathOf(url), c.reply);
    const Received failed = collect(service.fetchImage(url, false, false));
    ASSERT_EQ(failed.images.size(), 1u);
    EXPECT_FALSE(failed.images[0]);
    EXPECT_EQ(failed.completions, 1);
    EXPECT_EQ(failed.errors, 0);
    EXPECT_EQ(collect(service.fetchImage(url, false, true)).images.at(0), cached) << "the cache keeps its entry";
  }
}

TEST_F(MediaFetchServiceTest, AnAddressThatIsNoURLStillEndsWithOneAbsentElement) {
  const Received received = collect(service.fetchImage("not a url", false, true));
  ASSERT_EQ(received.images.size(), 1u);
  EXPECT_FALSE(received.images[0]);
  EXPECT_EQ(received.completions, 1);
  EXPECT_EQ(received.errors, 0);
}

TEST_F(MediaFetchServiceTest, DisposingBeforeTheReplyCancelsTheFetch) {
  const std::string url = image_fixtures::uniqueURL("slow.png");
  stubImage(url, ui::Color::red());
  client->setHoldReplies(true);
  int elements = 0;
  rx::Disposable subscription =
      service.fetchImage(url, false, true).subscribe([&](const std::optional<ui::Image>&) { ++elements; });
  EXPECT_EQ(client->pendingCount(), 1u);
  subscription.dispose();
  EXPECT_EQ(client->cancelledCount(), 1u);
  EXPECT_EQ(client->deliverPending(), 0u);
  EXPECT_EQ(elements, 0);
}

TEST_F(MediaFetchServiceTest, NothingHappensUntilSubscribedAndEachSubscriptionFetches) {
  const std::string url = image_fixtures::uniqueURL("doc.pdf");
  client->stub(HTTPMethod::get, pathOf(url), FakeReply::bytes(200, foundation::Data::fromString("%PDF-1.4")));
  const auto stream = service.fetchData(url, false);
  EXPECT_TRUE(client->capturedRequests().empty());

  std::vector<std::optional<foundation::Data>> received;
  int completions = 0;
  for (int i = 0; i < 2; ++i) {
    stream.subscribe([&](const std::optional<foundation::Data>& data) { received.push_back(data); }, {},
                     [&] { ++completions; });
  }
  ASSERT_EQ(received.size(), 2u);
  ASSERT_TRUE(received[0]);
  EXPECT_EQ(received[0]->stringView(), "%PDF-1.4");
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(client->capturedRequests().size(), 2u);
}

TEST_F(MediaFetchServiceTest, BytesNeitherReadNorFillTheImageCache) {
  const std::string url = image_fixtures::uniqueURL("photo.png");
  stubImage(url, ui::Color::red());
  collect(service.fetchImage(url, false, true));
  std::optional<foundation::Data> bytes;
  service.fetchData(url, false).subscribe([&](const std::optional<foundation::Data>& data) { bytes = data; });
  EXPECT_EQ(client->capturedRequests().size(), 2u) << "bytes are always fetched";
  ASSERT_TRUE(bytes);
  EXPECT_FALSE(bytes->isEmpty());

  client->stub(HTTPMethod::get, pathOf(url), FakeReply::empty(404));
  std::optional<foundation::Data> missing = foundation::Data::fromString("x");
  service.fetchData(url, false).subscribe([&](const std::optional<foundation::Data>& data) { missing = data; });
  EXPECT_FALSE(missing);
}

TEST_F(MediaFetchServiceTest, RequestIsAPlainGetOfTheAddressItself) {
  const std::string url = image_fixtures::uniqueURL("icon.png");
  stubImage(url, ui::Color::red());
  collect(service.fetchImage(url, false, false));
  const auto requests = client->capturedRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].url, url);
  EXPECT_EQ(requests[0].httpMethod, "GET");
  EXPECT_TRUE(requests[0].httpBody.isEmpty());
  EXPECT_FALSE(requests[0].value("Authorization"));
}

} // namespace
