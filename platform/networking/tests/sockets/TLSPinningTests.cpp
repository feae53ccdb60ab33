// wss:// and HTTPS against the sandbox's TLS listener, with a certificate made for the run: trust, host names, pins.
#include "platform/networking/HTTPTransport.h"
#include "platform/networking/sockets/NativeSocketManager.h"
#include "platform/networking/tests/sockets/SocketTestSupport.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TLS.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

using namespace networking;
using namespace socket_test;
using Kind = SocketManagerError::Kind;

namespace {

// Names the test certificate carries; "other.duduv.test" is one it does not.
constexpr const char* feedHost = "feed.duduv.test";

class TLSPinningTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    identity = new sandbox::TLSIdentity(sandbox::generateSelfSignedIdentity({feedHost, "127.0.0.1"}));
    // Only the certificate is written (clients trust it); the key stays in memory.
    trustedFile = new std::string((std::filesystem::path(std::getenv("DUDUV_HOME")) / "sandbox-cert.pem").string());
    std::ofstream(*trustedFile) << identity->certificateChainPEM;
  }
  static void TearDownTestSuite() {
    delete identity;
    delete trustedFile;
  }

  void SetUp() override {
    sandbox::ServerOptions options;
    options.tls = *identity;
    backend = std::make_unique<sandbox::Sandbox>(*sandbox::loadFixtures(sandbox::defaultFixturesFolder()), options);
    port = backend->start();
    rightPin = sandbox::publicKeyPin(identity->certificateChainPEM);
    wrongPin = sandbox::publicKeyPin(sandbox::generateSelfSignedIdentity({feedHost}).certificateChainPEM);
  }

  std::map<std::string, HostRoute> hostMap() const {
    return {{feedHost, HostRoute{"127.0.0.1", port}}, {"other.duduv.test", HostRoute{"127.0.0.1", port}}};
  }

  static inline sandbox::TLSIdentity* identity = nullptr;
  static inline std::string* trustedFile = nullptr;
  std::unique_ptr<sandbox::Sandbox> backend;
  std::uint16_t port = 0;
  std::string rightPin;
  std::string wrongPin;
};

struct TrustCase {
  const char* name;
  std::string host;
  bool trustTestCertificate;
  enum class Pins { none, right, wrong, rightAmongOthers } pins;
  // Absent: the connection opens.
  std::optional<Kind> failure;
};

const std::vector<TrustCase> trustCases = {
    {"trusted, right pin", feedHost, true, TrustCase::Pins::right, std::nullopt},
    {"trusted, one of several pins", feedHost, true, TrustCase::Pins::rightAmongOthers, std::nullopt},
    {"trusted, no pins", feedHost, true, TrustCase::Pins::none, std::nullopt},
    {"trusted, address in the certificate", "127.0.0.1", true, TrustCase::Pins::right, std::nullopt},
    {"trusted, wrong pin", feedHost, true, TrustCase::Pins::wrong, Kind::pinningFailed},
    {"right pin but an untrusted certificate", feedHost, false, TrustCase::Pins::right, Kind::secureConnectionFailed},
    {"trusted, but not issued for that name", "other.duduv.test", true, TrustCase::Pins::right,
     Kind::secureConnectionFailed},
};

TEST_F(TLSPinningTest, SecureSocketsOpenOnlyToATrustedPinnedServerOfTheRightName) {
  for (const auto& c : trustCases) {
    SCOPED_TRACE(c.name);
    SocketManagerConfiguration configuration;
    configuration.hostMap = hostMap();
    configuration.trustedCertificatesFile = c.trustTestCertificate ? *trustedFile : std::string();
    switch (c.pins) {
    case TrustCase::Pins::none:
      break;
    case TrustCase::Pins::right:
      configuration.pinnedPublicKeys = {rightPin};
      break;
    case TrustCase::Pins::wrong:
      configuration.pinnedPublicKeys = {wrongPin};
      break;
    case TrustCase::Pins::rightAmongOthers:
      configuration.pinnedPublicKeys = {wrongPin, rightPin};
      break;
    }
    // An address host carries its port; a name is mapped to the sandbox.
    const std::string authority = c.host == "127.0.0.1" ? c.host + ":" + std::to_string(port) : c.host;
    auto recorder = std::make_shared<Recorder>();
    NativeSocketManager socket(requestFor("wss://" + authority + "/ws/echo"), configuration);
    socket.setDelegate(recorder);
    socket.connect();
    ASSERT_TRUE(recorder->waitForCount(1));
    const auto first = recorder->events()[0];
    if (c.failure) {
      ASSERT_EQ(first.kind, Event::Kind::disconnected);
      EXPECT_EQ(first.error->kind(), *c.failure) << first.error->localizedDescription();
      continue;
    }
    ASSERT_EQ(first.kind, Event::Kind::established)
        << (first.error ? first.error->localizedDescription() : std::string());
    std::vector<std::uint8_t> large(256 * 1024);
    for (std::size_t i = 0; i < large.size(); ++i) {
      large[i] = static_cast<std::uint8_t>(i % 251);
    }
    socket.write(bytes("over TLS"));
    socket.write(foundation::Data(large));
    ASSERT_TRUE(recorder->waitForCount(3));
    const auto events = recorder->events();
    EXPECT_EQ(events[1].data, bytes("over TLS"));
    EXPECT_EQ(events[2].data, foundation::Data(large));
  }
}

TEST_F(TLSPinningTest, SecureSocketClosesEndOnceEachWay) {
  SocketManagerConfiguration configuration;
  configuration.hostMap = hostMap();
  configuration.trustedCertificatesFile = *trustedFile;
  configuration.pinnedPublicKeys = {rightPin};
  sandbox::WebSocketHandlers closing;
  closing.onBinary = [](const std::shared_ptr<sandbox::WebSocketConnection>& connection, std::vector<std::uint8_t>) {
    connection->close();
  };
  backend->server().webSocket("/ws/closing", closing);

  auto recorder = std::make_shared<Recorder>();
  NativeSocketManager serverCloses(requestFor(std::string("wss://") + feedHost + "/ws/closing"), configuration);
  serverCloses.setDelegate(recorder);
  serverCloses.connect();
  ASSERT_TRUE(recorder->waitForCount(1));
  serverCloses.write(bytes("bye"));
  ASSERT_TRUE(recorder->waitForCount(2));
  EXPECT_EQ(recorder->events()[1].error, SocketManagerError::closedByServer(1000, ""));

  NativeSocketManager clientCloses(requestFor(std::string("wss://") + feedHost + "/ws/echo"), configuration);
  clientCloses.setDelegate(recorder);
  clientCloses.connect();
  ASSERT_TRUE(recorder->waitForCount(3));
  clientCloses.disconnect();
  ASSERT_TRUE(recorder->waitForCount(4));
  EXPECT_EQ(recorder->events()[3].error, SocketManagerError::closedByClient());
  clientCloses.connect();
  ASSERT_TRUE(recorder->waitForCount(5));
  clientCloses.write(bytes("again"));
  ASSERT_TRUE(recorder->waitForCount(6));
  EXPECT_EQ(recorder->kinds(), (std::vector<std::string>{"established", "disconnected", "established", "disconnected",
                                                         "established", "data"}));
}

// Upgrades one wss:// connection, sends a close frame (1000) and ends the TCP connection at once, without its own
// TLS close_notify: a server's teardown as a client sees it when the packets are timed badly.
class AbruptTLSCloser {
public:
  explicit AbruptTLSCloser(const sandbox::TLSIdentity& identity)
      : context(boost::asio::ssl::context::tls_server),
        acceptor(ioc, boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)) {
    context.use_certificate_chain(boost::asio::buffer(identity.certificateChainPEM));
    context.use_private_key(boost::asio::buffer(identity.privateKeyPEM), boost::asio::ssl::context::pem);
    acceptor.async_accept([this](boost::system::error_code ec, boost::asio::ip::tcp::socket socket) {
      if (ec) {
        return;
      }
      ws = std::make_unique<Stream>(std::move(socket), context);
      ws->next_layer().async_handshake(boost::asio::ssl::stream_base::server, [this](boost::system::error_code ec) {
        if (ec) {
          return;
        }
        ws->async_accept([this](boost::system::error_code ec) {
          if (ec) {
            return;
          }
          frame = {0x88, 0x02, 0x03, 0xE8}; // close, code 1000
          boost::asio::async_write(ws->next_layer(), boost::asio::buffer(frame),
                                   [this](boost::system::error_code, std::size_t) {
                                     boost::system::error_code ignored;
                                     ws->next_layer().next_layer().close(ignored);
                                   });
        });
      });
    });
    thread = std::thread([this] { ioc.run(); });
  }
  ~AbruptTLSCloser() {
    ioc.stop();
    thread.join();
  }
  std::uint16_t port() const { return acceptor.local_endpoint().port(); }

private:
  using Stream = boost::beast::websocket::stream<boost::asio::ssl::stream<boost::asio::ip::tcp::socket>>;
  boost::asio::io_context ioc;
  boost::asio::ssl::context context;
  boost::asio::ip::tcp::acceptor acceptor;
  std::unique_ptr<Stream> ws;
  std::vector<std::uint8_t> frame;
  std::thread thread;
};

TEST_F(TLSPinningTest, AServersCloseFrameIsItsCloseEvenWhenTheTLSTeardownAfterItFails) {
  AbruptTLSCloser server(*identity);
  SocketManagerConfiguration configuration;
  configuration.hostMap = {{feedHost, HostRoute{"127.0.0.1", server.port()}}};
  configuration.trustedCertificatesFile = *trustedFile;
  auto recorder = std::make_shared<Recorder>();
  NativeSocketManager socket(requestFor(std::string("wss://") + feedHost + "/"), configuration);
  socket.setDelegate(recorder);
  socket.connect();
  ASSERT_TRUE(recorder->waitForCount(2));
  ASSERT_EQ(recorder->kinds(), (std::vector<std::string>{"established", "disconnected"}));
  EXPECT_EQ(recorder->events()[1].error, SocketManagerError::closedByServer(1000, ""));
}

struct HTTPSCase {
  const char* name;
  bool trustTestCertificate;
  bool rightPin;
  std::optional<TransportError::Code> failure;
};

TEST_F(TLSPinningTest, HTTPSRequestsToTheSandboxFollowTheSameTrustAndPins) {
  const std::vector<HTTPSCase> cases = {
      {"trusted, right pin", true, true, std::nullopt},
      {"trusted, wrong pin", true, false, TransportError::Code::pinningFailed},
      {"untrusted certificate", false, true, TransportError::Code::secureConnectionFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HTTPTransportConfiguration configuration;
    configuration.hostMap = hostMap();
    configuration.trustedCertificatesFile = c.trustTestCertificate ? *trustedFile : std::string();
    configuration.pinnedPublicKeys = {c.rightPin ? rightPin : wrongPin};
    HTTPTransport transport(configuration);
    std::promise<HTTPResult> done;
    HTTPRequest request;
    request.url = std::string("https://") + feedHost + "/health";
    transport.send(request, [&](HTTPResult result) { done.set_value(std::move(result)); });
    auto future = done.get_future();
    ASSERT_EQ(future.wait_for(waitLimit), std::future_status::ready);
    const auto result = future.get();
    if (c.failure) {
      ASSERT_FALSE(result.has_value());
      EXPECT_EQ(result.error().code, *c.failure) << result.error().message;
    } else {
      ASSERT_TRUE(result.has_value()) << result.error().message;
      EXPECT_EQ(result->statusCode, 200);
      EXPECT_EQ(std::string(result->body.begin(), result->body.end()), "{\"status\":\"ok\"}");
    }
  }
  EXPECT_EQ(backend->baseURL(), "https://127.0.0.1:" + std::to_string(port));
}

} // namespace
