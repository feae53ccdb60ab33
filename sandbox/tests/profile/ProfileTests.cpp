// The user's own records over loopback: profile, account-opening record and personal details, each only for the
// signed-in user.
#include "sandbox/tests/SandboxTestSupport.h"

#include <gtest/gtest.h>

using namespace sandbox;
using namespace sandbox::testing;

namespace {

class ProfileTest : public ::testing::Test {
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

TEST_F(ProfileTest, TheSignedInUserReadsTheirOwnRecords) {
  const std::string id = std::to_string(session.userID);
  const auto profile = call(port, http::verb::get, "/zm/api/v1/users/" + id, {}, session.headers());
  ASSERT_EQ(profile.status, 200);
  EXPECT_EQ(profile.body["data"], json({{"displayName", "Asha Demo"}, {"firstName", "Asha"}, {"lastName", "Demo"}}));

  const auto record = call(port, http::verb::post, "/backoffice/user/v1/aof/" + id, {}, session.headers());
  ASSERT_EQ(record.status, 200);
  EXPECT_EQ(record.body["success"], true);
  EXPECT_EQ(record.body["data"]["ucc"], "DU" + id);
  EXPECT_EQ(record.body["data"]["clientId"], id);
  EXPECT_EQ(record.body["data"]["boid"].get<std::string>().size(), 16u);
  EXPECT_FALSE(record.body.contains("meta")); // a bare record

  const auto details =
      call(port, http::verb::get, "/kyc/v1/user-detail/" + id + "?panNumber=true&personal=true", {}, session.headers());
  ASSERT_EQ(details.status, 200);
  EXPECT_EQ(details.body["data"]["email"], "demo@duduv.test");
  EXPECT_EQ(details.body["data"]["mobile"], "9876500042");
  EXPECT_EQ(details.body["data"]["panNumber"].get<std::string>().size(), 10u);
}

TEST_F(ProfileTest, AnotherUsersIdIs403AndNoSessionIs401) {
  const std::string other = std::to_string(backend.fixtures().otherUsers.at(0).userID);
  const std::string paths[] = {"/zm/api/v1/users/", "/kyc/v1/user-detail/"};
  for (const auto& path : paths) {
    EXPECT_EQ(call(port, http::verb::get, path + other, {}, session.headers()).status, 403) << path;
    EXPECT_EQ(call(port, http::verb::get, path + std::to_string(session.userID)).status, 401) << path;
  }
  EXPECT_EQ(call(port, http::verb::post, "/backoffice/user/v1/aof/" + other, {}, session.headers()).status, 403);
}

} // namespace
