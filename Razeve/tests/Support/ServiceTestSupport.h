// Test doubles shared by the equity managers' tests: a session store the test signs in and out, and the API client
// configuration the fake client builds its requests from.
#pragma once

#include "Vorara/Session/AuthUserData.h"

#include "platform/networking/APIClient.h"
#include "platform/networking/URLSession.h"

#include <memory>
#include <optional>

namespace razeve::test {

/// A session store whose signed-in user the test chooses.
class FakeSession final : public vorara::AuthUserDataService {
public:
  void save(const networking::UserMeta& user) override { user_ = user; }
  std::optional<networking::UserMeta> fetch() override { return user_; }
  void signOut() { user_.reset(); }

private:
  std::optional<networking::UserMeta> user_;
};

/// Configures the process's API client for production hosts; pair with `networking::APIClient::resetForTesting()`.
inline void configureTestAPIClient() {
  networking::APIClient::resetForTesting();
  networking::APIClient(std::make_shared<networking::URLSession>())
      .setup(networking::APIClientConfig("4.2.0", "prod-client", "dev-client", "prod-secret", "dev-secret", "dev-auth",
                                         "prod-auth", "group.duduv", "duduv", "http", "ios", "key",
                                         networking::APIClientEnvironment::production, "equity"),
             nullptr);
}

} // namespace razeve::test
