#include "sandbox/Server.h"
#include "sandbox/TLS.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
