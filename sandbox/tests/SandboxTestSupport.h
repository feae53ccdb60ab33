// What the sandbox's service tests share: a blocking HTTP call, a virtual clock, settings for a quick back-end,
// sign-in through the accounts host, and a feed connection that can see its own end.
#pragma once

#include "sandbox/Form.h"
#include "sandbox/Sandbox.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace sandbox::testing {

namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using nlohmann::json;

struct Reply {
  int status = 0;
  std::string text;
  std::string contentType;
  /// The body as JSON (discarded when it is not JSON).
  json body;
};

/// One request on a connection of its own.
inline Reply call(std::uint16_t port, http::verb method, const std::string& target, const std::string& body = {},
                  const std::vector<std::pair<std::string, std::string>>& headers = {}) {
  net::io_context ioc;
  tcp::socket socket(ioc);
  socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
  http::request<http::string_body> request(method, target, 11);
  request.set(http::field::host, "api.duduv.test");
  for (const auto& [name, value] : headers) {
    request.set(name, value);
  }
  request.body() = body;
  request.prepare_payload();
  http::write(socket, request);
  boost::beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(socket, buffer, response);
  return Reply{static_cast<int>(response.result_int()), response.body(),
               std::string(response[http::field::content_type]), json::parse(response.body(), nullptr, false)};
}

/// A session as the app holds it.
struct Session {
  std::int64_t userID = 0;
  std::string accessToken;

  std::vector<std::pair<std::string, std::string>> headers() const {
    return {{"Authorization", "Bearer " + accessToken}, {"X-User-Id", std::to_string(userID)}};
  }
};

/// Time that moves only when a test moves it.
struct TestClock {
  std::atomic<std::int64_t> milliseconds{1'767'583'800'000}; // 2026-01-05 03:30 UTC

  std::function<std::chrono::system_clock::time_point()> source() {
    return [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(milliseconds.load())); };
  }
  void advance(std::chrono::milliseconds by) { milliseconds += by.count(); }
};

constexpr const char* testOTP = "246810";
constexpr const char* testClientSecret = "client-secret-of-the-test";

/// Settings for a quick back-end on `clock`, with a known OTP and client secret.
inline SandboxSettings quickSettings(TestClock& clock) {
  SandboxSettings settings;
  settings.otp = testOTP;
  settings.oauthClientSecret = testClientSecret;
  settings.now = clock.source();
  return settings;
}

/// The same with the state in a fresh folder `name` under the test's home, kept across restarts.
inline SandboxSettings persistentSettings(TestClock& clock, const std::string& name) {
  const auto folder = std::filesystem::path(std::getenv("DUDUV_HOME")) / name;
  std::filesystem::create_directories(folder);
  SandboxSettings settings = quickSettings(clock);
  settings.dataFolder = folder;
  return settings;
}

inline std::string loginForm(const std::string& username, const std::string& password) {
  return "scope=duduv&client_id=duduv-money&do_not_redirect=true&response_type=code&username=" + username +
         "&password=" + password;
}

inline Reply authorize(std::uint16_t port, const std::string& username, const std::string& password) {
  return call(port, http::verb::post, "/oauth2/authorize?client=iosapp", loginForm(username, password),
              {{"Content-Type", "application/x-www-form-urlencoded"}});
}

inline Reply validateOTP(std::uint16_t port, const std::string& otp, const std::string& state) {
  return call(port, http::verb::post, "/login/validate/otp", json{{"otp", otp}, {"state", state}}.dump(),
              {{"Content-Type", "application/json"}});
}

inline Reply exchangeCode(std::uint16_t port, const std::string& code, const std::string& secret = testClientSecret,
                          const std::string& grant = "authorization_code") {
  return call(port, http::verb::post, "/oauth2/token",
              "code=" + code + "&client_id=duduv-money&grant_type=" + grant + "&client_secret=" + secret,
              {{"Content-Type", "application/x-www-form-urlencoded"}});
}

/// Signs in through the accounts host as the app does (with the OTP step when the user has one).
inline Session signIn(std::uint16_t port, const DemoUser& user) {
  auto reply = authorize(port, user.username, user.password);
  std::string code = reply.body.value("code", "");
  if (code.empty()) {
    reply = validateOTP(port, testOTP, reply.body.value("state", ""));
    code = reply.body.value("code", "");
  }
  const auto token = exchangeCode(port, code);
  EXPECT_EQ(token.status, 200) << token.text;
  return Session{std::stoll(token.body.value("resourceOwnerId", "0")), token.body.value("access_token", "")};
}

/// A price-feed connection that authenticates with a session and reports how it ended.
class FeedConnection {
public:
  FeedConnection(std::uint16_t port, const Session& session) : ws_(ioc_) {
    ws_.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    const timeval timeout{5, 0};
    setsockopt(ws_.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ws_.handshake("127.0.0.1", "/feed/price");
    ws_.binary(true);
    std::vector<std::uint8_t> packet(444, 0);
    packet[0] = 35;
    packet[1] = 444 & 0xFF;
    packet[2] = 444 >> 8;
    const auto put = [&](std::size_t offset, const std::string& text) {
      std::copy(text.begin(), text.end(), packet.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(3, std::to_string(session.userID));
    put(33, session.accessToken.substr(0, 50));
    put(233, session.accessToken.substr(0, 50));
    ws_.write(net::buffer(packet));
  }

  /// Subscribes one NSE scrip; true when its snapshot arrives (the connection was taken as authenticated).
  bool receivesPrices(std::uint32_t securityId = 10001) {
    std::vector<std::uint8_t> packet(1109, 0);
    packet[0] = 12;
    packet[1] = 1109 & 0xFF;
    packet[2] = 1109 >> 8;
    packet[83] = 1; // NSE cash
    const std::string id = std::to_string(securityId);
    std::copy(id.begin(), id.end(), packet.begin() + 109);
    ws_.write(net::buffer(packet));
    boost::beast::flat_buffer buffer;
    boost::beast::error_code error;
    ws_.read(buffer, error);
    return !error && buffer.size() > 0;
  }

  /// Reads until the connection ends; true when the server closed it with a close frame.
  bool closedByServer() {
    boost::beast::flat_buffer buffer;
    boost::beast::error_code error;
    while (!error) {
      buffer.clear();
      ws_.read(buffer, error);
    }
    return error == websocket::error::closed;
  }

private:
  net::io_context ioc_;
  websocket::stream<tcp::socket> ws_;
};

} // namespace sandbox::testing
