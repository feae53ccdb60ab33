// Sends a router through the scripted API client in each environment and checks the request byte for byte:
// method, scheme, host, path, query, headers in order, body.
#pragma once

#include "Vevirir/tests/Orders/RouterTestSupport.h"
#include "platform/networking/testing/FakeAPIClient.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vevirir::test {

using Hosts = std::array<const char*, 4>; // production, staging, develop, preprod

/// The primary host, develop included.
inline constexpr Hosts kPrimaryHosts{"equity.duduv.test", "equity-staging.duduv.test", "equity-develop.duduv.test",
                                     "equity-staging.duduv.test"};
/// The primary host, develop sent to staging.
inline constexpr Hosts kPrimaryHostsStagingForDevelop{"equity.duduv.test", "equity-staging.duduv.test",
                                                      "equity-staging.duduv.test", "equity-staging.duduv.test"};

/// The platform host of production, else the staging one.
inline constexpr Hosts kPlatformHostsProductionElseStaging{
    "platform.duduv.test", "platform-staging.duduv.test", "platform-staging.duduv.test", "platform-staging.duduv.test"};
/// No host of the router's own: the client's host for its environment.
inline constexpr Hosts kClientHosts{"api.duduv.test", "api-staging.duduv.test", "api-develop.duduv.test",
                                    "api-preprod.duduv.test"};

inline constexpr const char* kToken = "token-abc";
inline constexpr const char* kBearerToken = "Bearer token-abc";
inline constexpr std::int64_t kUserID = 4242;

struct ExpectedRequest {
  networking::HTTPMethod method = networking::HTTPMethod::get;
  std::string path;
  /// As it appears after "?", percent-encoded; empty for none.
  std::string query;
  /// The JSON body; none means no body and no Content-Type.
  std::optional<std::string> body;
};

/// Sets the environment and a signed-in session; nothing else of the client's state survives.
inline void signIn(networking::APIClientEnvironment environment) {
  setEnvironment(environment);
  networking::APIClient(std::make_shared<networking::URLSession>()).setUserMeta({kToken, kUserID});
}

/// The request the client sends for `router`.
inline networking::URLRequest sentRequest(const networking::APIRequestable& router) {
  networking::testing::FakeAPIClient client;
  client.send(router, [](networking::APIResponseResult) {});
  const auto sent = client.capturedRequests();
  if (sent.size() != 1) {
    ADD_FAILURE() << "expected one request, got " << sent.size();
    return {};
  }
  return sent.front();
}

/// Every environment: the request as described, on the host of that environment; none: an empty host.
inline void expectSentAsDescribed(const networking::APIRequestable& router, const ExpectedRequest& expected,
                                  const Hosts& hosts) {
  for (std::size_t e = 0; e < hosts.size(); ++e) {
    SCOPED_TRACE("environment " + std::to_string(e));
    signIn(*kEnvironments[e]);
    const auto request = sentRequest(router);
    EXPECT_EQ(request.httpMethod, networking::rawValue(expected.method));
    std::string url = "https://";
    url += hosts[e];
    url += expected.path;
    if (!expected.query.empty()) {
      url += '?';
      url += expected.query;
    }
    EXPECT_EQ(request.url, url);
    std::vector<std::pair<std::string, std::string>> headers;
    if (expected.body) {
      headers.emplace_back("Content-Type", "application/json");
    }
    headers.emplace_back("Authorization", kBearerToken);
    headers.emplace_back("X-User-Id", std::to_string(kUserID));
    EXPECT_EQ(request.headers, headers);
    EXPECT_EQ(request.httpBody.stringView(), expected.body.value_or(""));
  }
  setEnvironment(std::nullopt);
  EXPECT_EQ(router.customHost(), "");
  EXPECT_EQ(router.endpoint(), expected.path);
  // The client's own defaults stay.
  EXPECT_TRUE(router.headers().empty());
  EXPECT_EQ(router.timeout(), 60.0);
  EXPECT_FALSE(router.custom());
  EXPECT_EQ(router.networkServiceQoS(), networking::NetworkServiceType::defaultType);
}

/// Answers the router's call with `payloadJSON` inside the envelope and decodes it as the callers do.
template <class Payload>
std::expected<networking::APIClientResponseModel<Payload>, networking::APIClientError>
answer(const networking::APIRequestable& router, const std::string& payloadJSON, int status = 200) {
  setEnvironment(networking::APIClientEnvironment::production);
  networking::testing::FakeAPIClient client;
  client.enqueue(networking::testing::FakeReply::json(status, R"({"meta":{"code":")" + std::to_string(status) +
                                                                  R"(","message":"OK"},"data":)" + payloadJSON + "}"));
  std::optional<std::expected<networking::APIClientResponseModel<Payload>, networking::APIClientError>> result;
  client.execute(router, std::type_identity<networking::APIClientResponseModel<Payload>>{},
                 networking::JSONDecodingHandler(), [&result](auto value) { result = std::move(value); });
  EXPECT_TRUE(result.has_value());
  return result.value_or(std::unexpected(networking::APIClientError::message("no reply")));
}

} // namespace vevirir::test
