// The static host's media over loopback: the pictures as stored, the list of sample videos, the session-only
// variant, and names that must never reach a file outside the catalogue.
#include "sandbox/tests/SandboxTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace sandbox;
using namespace sandbox::testing;

namespace {

std::string stored(const std::string& name) {
  std::ifstream in(defaultFixturesFolder() / "media" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Width and height from a PNG's header chunk; zero when the bytes are not a PNG.
std::pair<int, int> pngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
    return {0, 0};
  }
  auto word = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
  };
  return {word(16), word(20)};
}

class MediaTest : public ::testing::Test {
protected:
  void SetUp() override {
    port = backend.start();
    session = Session{backend.fixtures().demoUser.userID, backend.fixtures().demoUser.accessToken};
  }

  TestClock clock;
  Sandbox backend{*loadFixtures(defaultFixturesFolder()), {}, quickSettings(clock)};
  std::uint16_t port = 0;
  Session session;
};

TEST_F(MediaTest, ServesEachPictureAsStoredWithItsShape) {
  struct Case {
    const char* name;
    int width;
    int height;
  };
  const Case cases[] = {
      {"icon-square.png", 256, 256},
      {"banner-wide.png", 1200, 400},
      {"card-illustration.png", 600, 400},
      {"video-thumb-market-basics.png", 640, 360},
      {"video-thumb-first-sip.png", 640, 360},
      {"logo-small.png", 64, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reply = call(port, http::verb::get, std::string("/media/") + c.name);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "image/png");
    EXPECT_EQ(reply.text, stored(c.name));
    EXPECT_EQ(pngSize(reply.text), std::make_pair(c.width, c.height));
  }

  const auto jpeg = call(port, http::verb::get, "/media/card-illustration.jpg");
  ASSERT_EQ(jpeg.status, 200);
  EXPECT_EQ(jpeg.contentType, "image/jpeg");
  EXPECT_TRUE(jpeg.text.starts_with("\xFF\xD8\xFF"));
  EXPECT_EQ(jpeg.text, stored("card-illustration.jpg"));
}

TEST_F(MediaTest, ServesUndecodableBytesUnderAPictureName) {
  const auto reply = call(port, http::verb::get, "/media/not-an-image.png");
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(reply.contentType, "image/png");
  EXPECT_FALSE(reply.text.empty());
  EXPECT_EQ(pngSize(reply.text), std::make_pair(0, 0));
}

TEST_F(MediaTest, ListsTheSampleVideosWithServedThumbnails) {
  const auto reply = call(port, http::verb::get, "/media/videos.json");
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(reply.contentType, "application/json");
  ASSERT_TRUE(reply.body["videos"].is_array());
  ASSERT_FALSE(reply.body["videos"].empty());
  for (const auto& video : reply.body["videos"]) {
    SCOPED_TRACE(video.dump());
    EXPECT_TRUE(video.at("path").get<std::string>().starts_with("/media/"));
    EXPECT_FALSE(video.at("title").get<std::string>().empty());
    EXPECT_GT(video.at("duration").get<double>(), 0);
    const auto thumbnail = call(port, http::verb::get, video.at("thumbnail").get<std::string>());
    EXPECT_EQ(thumbnail.status, 200);
    EXPECT_EQ(pngSize(thumbnail.text), std::make_pair(640, 360));
  }
}

TEST_F(MediaTest, TheSecureVariantNeedsAnOpenSession) {
  const auto withSession = call(port, http::verb::get, "/media/secure/logo-small.png", {}, session.headers());
  ASSERT_EQ(withSession.status, 200);
  EXPECT_EQ(withSession.text, stored("logo-small.png"));

  const Session otherUser{session.userID + 1, session.accessToken};
  const Session unknownToken{session.userID, "not-a-token"};
  for (const auto& headers : {Headers{}, otherUser.headers(), unknownToken.headers()}) {
    const auto refused = call(port, http::verb::get, "/media/secure/logo-small.png", {}, headers);
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.body, json::parse(R"({"meta":{"code":"401","message":"Session expired"}})"));
  }
}

TEST_F(MediaTest, NamesOutsideTheCatalogueAreNotFound) {
  const char* targets[] = {
      "/media/missing.png",
      "/media/..",
      "/media/%2E%2E",
      "/media/..%2Fdemo-user.json",
      "/media/%2E%2E%2Fdemo-user.json",
      "/media/../demo-user.json",
      "/media/media%2Flogo-small.png",
      "/media/logo-small.png%00.txt",
      "/media/LOGO-SMALL.PNG",
      "/media/scrips.json",
      "/media/secure/..%2Fscrips.json",
      "/media/secure/",
      "/media/",
  };
  for (const char* target : targets) {
    SCOPED_TRACE(target);
    const auto reply = call(port, http::verb::get, target, {}, session.headers());
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, json({{"error", "not found"}}));
  }
}

} // namespace
