#include "Vorara/Passcode/UserPasscodeState.h"
#include "Vorara/Session/AuthUserData.h"
#include "Vorara/Storage/KeychainPasswordItem.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"

#include "platform/networking/testing/FakeAPIClient.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace vorara {
namespace {

using networking::UserMeta;

// Distinctive enough that finding it anywhere can only mean a leak.
const std::string secretToken = "tok-7Qz9-session-secret-e41c0b";

class AuthUserDataTest : public test::FreshAppHome {
protected:
  std::optional<std::string> sessionItem(std::string_view account, const std::string& group = "") {
    return storedSecret("DoravOrova", std::string(account), group);
  }
};

TEST_F(AuthUserDataTest, AFreshInstallationHasNoSessionAndAnExpiredPasscodeSession) {
  auto session = AuthUserData::makeForTesting();
  EXPECT_EQ(session->fetch(), std::nullopt);
  EXPECT_EQ(session->userPasscodeState(), std::nullopt);
  EXPECT_TRUE(session->isPasscodeSessionExpired());
}

TEST_F(AuthUserDataTest, ASavedSessionIsFetchedInThisProcessAndAfterARestart) {
  const std::vector<UserMeta> users{
      {secretToken, 12345},
      {"negative", -42},
      {"largest", std::numeric_limits<std::int64_t>::max()},
      {"smallest", std::numeric_limits<std::int64_t>::min()},
      {"zero", 0},
  };
  for (const UserMeta& user : users) {
    auto session = AuthUserData::makeForTesting();
    session->save(user);
    EXPECT_EQ(session->fetch(), user);
    EXPECT_EQ(sessionItem("userId"), std::to_string(user.userID));
    EXPECT_EQ(sessionItem("AccessTokenResponseModel"), user.accessToken);
    restart();
    EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), user) << user.userID;
  }
}

TEST_F(AuthUserDataTest, SavingKeepsThePasscodeStateOfThePreviousSession) {
  auto session = AuthUserData::makeForTesting();
  session->save({"first", 1});
  session->setUserPasscodeState(std::string(rawValue(UserPasscodeState::set)));
  session->save({"second", 2});
  EXPECT_EQ(session->userPasscodeState(), "set");
  restart();
  auto relaunched = AuthUserData::makeForTesting();
  EXPECT_EQ(relaunched->userPasscodeState(), "set");
  EXPECT_EQ(sessionItem("UserPasscodeState"), "set");
  EXPECT_EQ(relaunched->fetch(), (UserMeta{"second", 2}));
}

TEST_F(AuthUserDataTest, ThePasscodeSessionIsValidOnlyUntilTheProcessEnds) {
  auto session = AuthUserData::makeForTesting();
  session->setIsPasscodeSessionExpired(false);
  EXPECT_FALSE(session->isPasscodeSessionExpired());
  restart();
  EXPECT_TRUE(AuthUserData::makeForTesting()->isPasscodeSessionExpired());
}

TEST_F(AuthUserDataTest, AStoredIdentifierThatIsNotADecimalNumberMeansSignedOut) {
  const std::vector<std::string> unusable{"", "abc", "12a", " 12", "1.5", "9223372036854775808", "--1"};
  for (const std::string& text : unusable) {
    KeychainPasswordItem("DoravOrova", "AccessTokenResponseModel", "").savePassword("token");
    KeychainPasswordItem("DoravOrova", "userId", "").savePassword(text);
    EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), std::nullopt) << '"' << text << '"';
  }
  KeychainPasswordItem("DoravOrova", "userId", "").savePassword("+77");
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), (UserMeta{"token", 77}));
}

TEST_F(AuthUserDataTest, AnIdentifierWithoutATokenIsNoSession) {
  KeychainPasswordItem("DoravOrova", "userId", "").savePassword("5");
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), std::nullopt);
}

TEST_F(AuthUserDataTest, ClearWipesTheItemsThePasscodeSessionAndEveryClientsCredentials) {
  networking::APIClient(std::make_shared<networking::URLSession>())
      .setup(networking::APIClientConfig("1.0", "", "", "", "", "", "", "", "", "https", "ios", "",
                                         networking::APIClientEnvironment::production, "equity"),
             nullptr);
  auto session = AuthUserData::makeForTesting();
  session->save({secretToken, 12345});
  session->setUserPasscodeState("set");
  session->setIsPasscodeSessionExpired(false);
  networking::APIClient().setUserMeta(*session->fetch());

  struct HealthRouter : networking::APIRequestable {
    std::string endpoint() const override { return "/health"; }
  };
  auto fake = std::make_shared<networking::testing::FakeAPIClient>();
  fake->send(HealthRouter{}, {});
  ASSERT_EQ(fake->capturedRequests().back().value("Authorization"), "Bearer " + secretToken);

  session->clear();

  EXPECT_EQ(session->fetch(), std::nullopt);
  EXPECT_EQ(session->userPasscodeState(), std::nullopt);
  EXPECT_TRUE(session->isPasscodeSessionExpired());
  for (std::string_view account : {"userId", "AccessTokenResponseModel", "UserPasscodeState"}) {
    EXPECT_EQ(sessionItem(account), std::nullopt) << account;
  }
  EXPECT_EQ(networking::APIClient::getUserMeta(), std::nullopt);
  fake->send(HealthRouter{}, {});
  EXPECT_EQ(fake->capturedRequests().back().value("Authorization"), std::nullopt);
  EXPECT_EQ(fake->capturedRequests().back().value("X-User-Id"), std::nullopt);
  restart();
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), std::nullopt);
}

TEST_F(AuthUserDataTest, TheAccessGroupIsCopiedWhenTheSessionIsMade) {
  EQStorageConstants::configure("group.app");
  auto session = AuthUserData::makeForTesting();
  EQStorageConstants::configure("group.later");
  session->save({"token", 9});
  EXPECT_EQ(sessionItem("userId", "group.app"), "9");
  EXPECT_EQ(sessionItem("userId", "group.later"), std::nullopt);
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), std::nullopt); // made for the later group
}

TEST_F(AuthUserDataTest, WhenTheKeychainFailsTheSessionLooksSavedUntilTheProcessEnds) {
  auto before = AuthUserData::makeForTesting();
  before->save({"old", 1});
  useFailingKeychain();
  auto session = AuthUserData::makeForTesting();
  session->save({"new", 2});
  session->setUserPasscodeState("notSet");
  EXPECT_EQ(session->fetch(), (UserMeta{"new", 2}));
  EXPECT_EQ(session->userPasscodeState(), "notSet");
  restart();
  EXPECT_EQ(AuthUserData::makeForTesting()->fetch(), (UserMeta{"old", 1}));

  // A clear that cannot reach the keychain still signs this process out.
  auto signedIn = AuthUserData::makeForTesting();
  ASSERT_TRUE(signedIn->fetch().has_value());
  useFailingKeychain();
  signedIn->clear();
  EXPECT_EQ(signedIn->fetch(), std::nullopt);
}

TEST_F(AuthUserDataTest, TheTokenIsNeverStoredInClearUnderTheAppHome) {
  // The probe itself finds what is stored in clear.
  foundation::UserDefaults::standard().setString("probe", "visible-probe-text");
  ASSERT_FALSE(filesRevealing("visible-probe-text").empty());

  auto session = AuthUserData::makeForTesting();
  session->save({secretToken, 12345});
  session->setUserPasscodeState("set");
  networking::APIClient().setUserMeta(*session->fetch());
  restart();
  ASSERT_EQ(AuthUserData::makeForTesting()->fetch(), (UserMeta{secretToken, 12345}));
  ASSERT_GT(fileCount(), 0u);
  EXPECT_EQ(filesRevealing(secretToken), std::vector<std::filesystem::path>{});
}

TEST_F(AuthUserDataTest, TheTokenNeverReachesTheOutputOrTheLog) {
  test::OutputCapture capture;
  // The capture itself sees both streams and the logger.
  std::fprintf(stderr, "stderr-marker\n");
  std::fprintf(stdout, "stdout-marker\n");
  networking::Logger::print("logger-marker");

  auto session = AuthUserData::makeForTesting();
  session->save({secretToken, 12345});
  (void)session->fetch();
  restart();
  (void)AuthUserData::makeForTesting()->fetch();
  session->clear();
  useFailingKeychain();
  auto failing = AuthUserData::makeForTesting();
  failing->save({secretToken, 12345});
  (void)failing->fetch();
  failing->clear();

  const std::string output = capture.stop();
  EXPECT_NE(output.find("stderr-marker"), std::string::npos);
  EXPECT_NE(output.find("stdout-marker"), std::string::npos);
  EXPECT_NE(output.find("logger-marker"), std::string::npos);
  EXPECT_EQ(output.find(secretToken), std::string::npos) << output;
}

TEST_F(AuthUserDataTest, TheSharedSessionIsMadeOnceWhoeverAsksFirst) {
  std::shared_ptr<AuthUserData> first;
  std::shared_ptr<AuthUserData> second;
  std::thread a([&] { first = AuthUserData::shared(); });
  std::thread b([&] { second = AuthUserData::shared(); });
  a.join();
  b.join();
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, AuthUserData::shared());
}

TEST(UserPasscodeState, RawValuesMatchExactly) {
  struct Case {
    std::string text;
    std::optional<UserPasscodeState> state;
  };
  const std::vector<Case> cases{
      {"set", UserPasscodeState::set},
      {"notSet", UserPasscodeState::notSet},
      {"unknown", UserPasscodeState::unknown},
      {"Set", std::nullopt},
      {"notset", std::nullopt},
      {" set", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(userPasscodeStateFromRawValue(c.text), c.state) << c.text;
    if (c.state) {
      EXPECT_EQ(rawValue(*c.state), c.text);
    }
  }
}

} // namespace
} // namespace vorara
