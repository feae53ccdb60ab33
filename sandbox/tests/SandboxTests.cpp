// Seed data, the envelope, the analytics sink, multipart reading and the program itself.
#include "sandbox/Envelope.h"
#include "sandbox/Fixtures.h"
#include "sandbox/Multipart.h"
#include "sandbox/Sandbox.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace http = boost::beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace sandbox;

extern char** environ;

namespace {

http::response<http::string_body> send(std::uint16_t port, http::verb method, const std::string& target,
                                       std::string body = {},
                                       std::vector<std::pair<std::string, std::string>> headers = {}) {
  net::io_context ioc;
  tcp::socket socket(ioc);
  socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
  http::request<http::string_body> request(method, target, 11);
  request.set(http::field::host, "127.0.0.1");
  for (auto& [name, value] : headers) {
    request.set(name, value);
  }
  request.body() = std::move(body);
  request.prepare_payload();
  http::write(socket, request);
  boost::beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(socket, buffer, response);
  return response;
}

TEST(SeedDataTest, ShipsScripsIndicesWatchlistsHoldingsAndFunds) {
  auto fixtures = loadFixtures(defaultFixturesFolder());
  ASSERT_TRUE(fixtures) << fixtures.error();
  EXPECT_EQ(fixtures->scrips.size(), 50u);
  EXPECT_EQ(fixtures->indices.size(), 10u);
  std::set<std::string> exchanges;
  for (const Scrip& scrip : fixtures->scrips) {
    exchanges.insert(scrip.exchange);
    EXPECT_GT(scrip.lastPrice, 0) << scrip.symbol;
  }
  EXPECT_EQ(exchanges, (std::set<std::string>{"BSE", "NSE"}));
  ASSERT_FALSE(fixtures->watchlists.empty());
  ASSERT_FALSE(fixtures->holdings.empty());
  EXPECT_NE(fixtures->findScrip(fixtures->holdings[0].scrip), nullptr);
  EXPECT_GT(fixtures->funds.availableBalance, 0);
}

TEST(SeedDataTest, RefusesAWatchlistNamingAnUnknownScrip) {
  const auto folder = std::filesystem::path(std::getenv("DUDUV_HOME")) / "seed";
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(defaultFixturesFolder())) {
    if (!entry.is_regular_file()) {
      continue;
    }
    std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::ofstream(folder / "watchlists.json")
      << R"({"watchlists":[{"id":1,"name":"Odd","scrips":[{"exchange":"NSE","securityId":1}]}]})";
  auto broken = loadFixtures(folder);
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error().find("watchlists.json"), std::string::npos);
  EXPECT_NE(broken.error().find("unknown scrip"), std::string::npos);
}

TEST(EnvelopeTest, CarriesMetaAndOptionalData) {
  auto withData = envelope(422, "ZM_PC_EC_106", "Incorrect \"passcode\"", R"({"left":2})");
  EXPECT_EQ(withData.status, 422);
  EXPECT_EQ(nlohmann::json::parse(withData.body),
            nlohmann::json::parse(R"({"meta":{"code":"ZM_PC_EC_106","message":"Incorrect \"passcode\""},
                                      "data":{"left":2}})"));
  EXPECT_FALSE(nlohmann::json::parse(envelope(401, "401", "x").body).contains("data"));
  EXPECT_EQ(nlohmann::json::parse(success("[1]").body)["meta"]["code"], "200");
}

// The lower-case hex HMAC-SHA-256 of `body` under `key`, as the analytics framework signs its batches.
std::string signatureOf(const std::string& key, const std::string& body) {
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(body.data()), body.size());
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_final(&state, mac);
  char hex[2 * sizeof mac + 1];
  sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
  return hex;
}

TEST(AnalyticsSinkTest, CountsWellFormedSignedBatchesAndRefusesOthers) {
  SandboxSettings settings;
  settings.signalSecret = "sink-test-key";
  Sandbox backend(*loadFixtures(defaultFixturesFolder()), {}, settings);
  const auto port = backend.start();
  const std::string batch =
      R"({"buildType":"debug","clientId":"ios-money","logs":[{"eventType":"openScreen"},{"eventType":"custom_event"}]})";
  const std::string rightSignature = signatureOf("sink-test-key", batch);
  struct Case {
    const char* name;
    std::string body;
    std::string client;
    std::optional<std::string> signature;
    int status;
  };
  const std::vector<Case> cases = {
      {"signed batch", batch, "ios-money", rightSignature, 200},
      {"signed with another key", batch, "ios-money", signatureOf("another-key", batch), 401},
      {"signature of another body", batch, "ios-money", signatureOf("sink-test-key", batch + " "), 401},
      {"truncated signature", batch, "ios-money", rightSignature.substr(2), 401},
      {"no signature", batch, "ios-money", std::nullopt, 401},
      {"other client header", batch, "someone-else", rightSignature, 400},
      {"not JSON", "logs", "ios-money", signatureOf("sink-test-key", "logs"), 400},
      {"no logs", R"({"clientId":"ios-money"})", "ios-money",
       signatureOf("sink-test-key", R"({"clientId":"ios-money"})"), 400},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> headers{{"X-Signal-Client", c.client}};
    if (c.signature) {
      headers.emplace_back("X-Signal-Signature", *c.signature);
    }
    auto response = send(port, http::verb::post, Sandbox::signalsPath, c.body, headers);
    EXPECT_EQ(response.result_int(), c.status) << c.name;
  }
  EXPECT_EQ(backend.analyticsReceived().batches, 1u);
  EXPECT_EQ(backend.analyticsReceived().logs, 2u);
}

TEST(MultipartTest, ReadsPartsAndNamesWhatIsMalformed) {
  Request request;
  request.headers = {{"Content-Type", "multipart/form-data; boundary=XyZ"}};
  request.body = "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n"
                 "--XyZ\r\nContent-Disposition: form-data; name=\"f\"; filename=\"x.pdf\"\r\n"
                 "Content-Type: application/pdf\r\n\r\n%PDF\r\n--XyZ--\r\n";
  auto parts = parseMultipart(request);
  ASSERT_TRUE(parts) << parts.error();
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[0].content, "1");
  EXPECT_FALSE((*parts)[0].fileName);
  EXPECT_EQ((*parts)[1].fileName, "x.pdf");
  EXPECT_EQ((*parts)[1].content, "%PDF");

  struct Case {
    const char* name;
    std::string contentType;
    std::string body;
  };
  for (const Case& c : std::vector<Case>{
           {"not multipart", "application/json", "{}"},
           {"no boundary", "multipart/form-data", request.body},
           {"unterminated", "multipart/form-data; boundary=XyZ",
            "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1"},
           {"nameless part", "multipart/form-data; boundary=XyZ", "--XyZ\r\nX: y\r\n\r\n1\r\n--XyZ--\r\n"},
       }) {
    Request bad;
    bad.headers = {{"Content-Type", c.contentType}};
    bad.body = c.body;
    EXPECT_FALSE(parseMultipart(bad)) << c.name;
  }
}

// Reads the program's output line by line.
std::string readLine(FILE* stream) {
  std::string line;
  for (int c = std::fgetc(stream); c != EOF && c != '\n'; c = std::fgetc(stream)) {
    line.push_back(static_cast<char>(c));
  }
  return line;
}

// Ctrl-C and SIGTERM both stop it cleanly.
TEST(SandboxProgramTest, PrintsItsPortLogsRequestsAndStopsOnSIGINTOrSIGTERM) {
  for (const int stopSignal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(stopSignal);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string program = DUDUV_SANDBOX_PROGRAM;
    std::vector<char*> argv = {program.data(), const_cast<char*>("--port"), const_cast<char*>("0"), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    FILE* output = fdopen(pipeFds[0], "r");

    const std::string banner = readLine(output);
    const std::string prefix = "duduv-sandbox listening on http://127.0.0.1:";
    ASSERT_EQ(banner.rfind(prefix, 0), 0u) << banner;
    const auto port = static_cast<std::uint16_t>(std::stoi(banner.substr(prefix.size())));
    EXPECT_GT(port, 0);
    const std::string credentials = readLine(output);
    const std::string credentialsPrefix =
        "duduv-sandbox demo user: demo@duduv.test, password: sandbox-demo-password, OTP: ";
    ASSERT_EQ(credentials.rfind(credentialsPrefix, 0), 0u) << credentials;
    EXPECT_EQ(credentials.size(), credentialsPrefix.size() + 6) << credentials;
    EXPECT_EQ(credentials.find("sandbox-demo-access-token"), std::string::npos);
    EXPECT_EQ(send(port, http::verb::get, "/health?token=secret").body(), "{\"status\":\"ok\"}");
    EXPECT_EQ(readLine(output), "GET /health");
    send(port, http::verb::get, "/passcode/v2/user/7100042/otp/123456/validate");
    EXPECT_EQ(readLine(output), "GET /passcode/v2/user/7100042/otp/<otp>/validate");

    kill(pid, stopSignal);
    std::string last = readLine(output);
    if (last.starts_with("duduv-sandbox stopping: waiting for")) {
      last = readLine(output); // a reply's write may still be finishing
    }
    EXPECT_EQ(last, "duduv-sandbox stopped");
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::fclose(output);
  }
}

} // namespace
