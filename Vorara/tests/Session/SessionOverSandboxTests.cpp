// The session and the user data store with the real API client, against the sandbox over loopback.
#include "Vorara/Session/AuthUserData.h"
#include "Vorara/UserData/UserData.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"

#include "sandbox/Envelope.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>

namespace vorara {
namespace {

class SessionOverSandboxTest : public test::FreshAppHome {
protected:
  void SetUp() override {
    test::FreshAppHome::SetUp();
    const std::uint16_t port = backend.start();
    networking::URLSessionConfiguration configuration;
    configuration.hostMap[std::string(networking::APIClientConstants::defaultHost(
        networking::APIClientEnvironment::production))] = networking::HostRoute{"127.0.0.1", port};
    session = std::make_shared<networking::URLSession>(configuration);
    client = std::make_shared<networking::APIClient>(session);
    client->setup(networking::APIClientConfig("1.0", "", "", "", "", "", "", "", "", "http", "ios", "",
                                              networking::APIClientEnvironment::production, "equity"),
                  nullptr);
    backend.routeWithSession("GET", "/aggr/user/v1/mf-readiness", [](const sandbox::Request&) {
      return sandbox::success(R"({"kycType":"DIGILOCKER_INSTANT_KYC","investmentReadiness":[{"id":"pan"}]})");
    });
  }

  void TearDown() override {
    client.reset();
    session.reset();
    backend.stop();
    test::FreshAppHome::TearDown();
  }

  // Fetches readiness and waits (bounded) for the one answer, which comes on the client's I/O thread.
  std::optional<ReadinessItems> fetchReadiness(UserData& store) {
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<ReadinessItems> answer;
    store.getReadinessItems([&](ReadinessItems items) {
      std::lock_guard lock(mutex);
      answer = std::move(items);
      arrived.notify_all();
    });
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, std::chrono::seconds(10), [&] { return answer.has_value(); });
    return answer;
  }

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::shared_ptr<networking::URLSession> session;
  std::shared_ptr<networking::APIClient> client;
};

TEST_F(SessionOverSandboxTest, ARestoredSessionIsSentUntilClearDropsIt) {
  const auto& demo = backend.fixtures().demoUser;
  AuthUserData::makeForTesting()->save({demo.accessToken, demo.userID});
  auto store = UserData::makeForTesting(client);
  store->setCredentials(UserCredentials{demo.userID, demo.accessToken});

  // A relaunch restores the session into the client from the keychain.
  restart();
  auto authSession = AuthUserData::makeForTesting();
  const auto restored = authSession->fetch();
  ASSERT_TRUE(restored.has_value());
  client->setUserMeta(*restored);
  auto relaunchedStore = UserData::makeForTesting(client);

  const std::vector<InvestmentReadinessItem> items{InvestmentReadinessItem{{}, "pan", {}, {}, {}, {}}};
  EXPECT_EQ(fetchReadiness(*relaunchedStore), (ReadinessItems{items, ServiceKit::KycType::digilocker}));
  const auto signedIn = backend.server().requestLog().back();
  EXPECT_TRUE(backend.hasValidSession(signedIn));

  authSession->clear();

  // The store still knows the user, but the client no longer sends credentials: the server refuses.
  EXPECT_EQ(fetchReadiness(*relaunchedStore), ReadinessItems{});
  const auto signedOut = backend.server().requestLog().back();
  EXPECT_EQ(signedOut.path, "/aggr/user/v1/mf-readiness");
  EXPECT_FALSE(backend.hasValidSession(signedOut));
}

} // namespace
} // namespace vorara
