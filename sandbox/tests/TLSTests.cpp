#include "sandbox/Server.h"
#include "sandbox/TLS.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>

using namespace sandbox;

TEST(TLSTest, IdentitiesLoadFromFilesAndEachGeneratedKeyHasItsOwnPin) {
  const auto identity = generateSelfSignedIdentity({"feed.duduv.test", "::1"});
  const auto folder = std::filesystem::path(std::getenv("DUDUV_HOME"));
  std::ofstream(folder / "chain.pem") << identity.certificateChainPEM;
  std::ofstream(folder / "key.pem") << identity.privateKeyPEM;

  const auto loaded = loadTLSIdentity(folder / "chain.pem", folder / "key.pem");
  ASSERT_TRUE(loaded.has_value()) << loaded.error();
  EXPECT_EQ(loaded->certificateChainPEM, identity.certificateChainPEM);
  EXPECT_EQ(loaded->privateKeyPEM, identity.privateKeyPEM);
  EXPECT_FALSE(loadTLSIdentity(folder / "chain.pem", folder / "missing.pem").has_value());

  const auto pin = publicKeyPin(identity.certificateChainPEM);
  EXPECT_TRUE(pin.starts_with("sha256//")) << pin;
  EXPECT_EQ(pin.size(), 8u + 44u); // base64 of 32 bytes
  EXPECT_NE(pin, publicKeyPin(generateSelfSignedIdentity({"feed.duduv.test"}).certificateChainPEM));
  EXPECT_EQ(publicKeyPin("not a certificate"), "");
}

TEST(TLSTest, AServerWhoseKeyDoesNotLoadOrNotMatchRefusesToStart) {
  const auto identity = generateSelfSignedIdentity({"127.0.0.1"});
  for (const std::string& key : {std::string("-----BEGIN PRIVATE KEY-----\nnot a key\n-----END PRIVATE KEY-----\n"),
                                 generateSelfSignedIdentity({"127.0.0.1"}).privateKeyPEM}) {
    ServerOptions options;
    options.tls = TLSIdentity{identity.certificateChainPEM, key};
    Server server(options);
    EXPECT_THROW(server.start(), std::runtime_error);
  }
}

// The client sends its request and at once its TLS close_notify (it sends nothing more, it still reads): the
// reply must still arrive, then the server's own close_notify, however the packets are timed.
TEST(TLSTest, AClientThatEndsItsSendingStillGetsTheReplyAndAProperTLSClose) {
  ServerOptions options;
  options.tls = generateSelfSignedIdentity({"127.0.0.1"});
  Server server(options);
  std::promise<Responder> held;
  server.routeAsync("GET", "/late", [&](const Request&, Responder respond) { held.set_value(std::move(respond)); });
  const auto port = server.start();

  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL* tls = SSL_new(context);
  SSL_set_fd(tls, fd);
  ASSERT_EQ(SSL_connect(tls), 1);
  const std::string request = "GET /late HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(SSL_write(tls, request.data(), static_cast<int>(request.size())), static_cast<int>(request.size()));
  EXPECT_EQ(SSL_shutdown(tls), 0); // close_notify sent, the server's not yet received

  held.get_future().get()(Response::json(200, "{\"late\":true}"));
  std::string reply;
  char buffer[4096];
  int read = 0;
  while ((read = SSL_read(tls, buffer, sizeof buffer)) > 0) {
    reply.append(buffer, static_cast<std::size_t>(read));
  }
  EXPECT_EQ(SSL_get_error(tls, read), SSL_ERROR_ZERO_RETURN)
      << "the connection ended without the server's close_notify";
  EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
  EXPECT_TRUE(reply.ends_with("{\"late\":true}")) << reply;
  SSL_free(tls);
  SSL_CTX_free(context);
  ::close(fd);
}
