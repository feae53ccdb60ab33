#include "sandbox/TLS.h"
#include "sandbox/internal/TLSListener.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sandbox {

namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* value) const { Free(value); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string("sandbox: cannot make a TLS certificate: ") + what);
}

bool isIPAddress(const std::string& name) {
  unsigned char address[16];
  return inet_pton(AF_INET, name.c_str(), address) == 1 || inet_pton(AF_INET6, name.c_str(), address) == 1;
}

std::string drain(BIO* bio) {
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(std::max(length, 0L)));
}

void addExtension(X509* certificate, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()));
  if (!extension || X509_add_ext(certificate, extension.get(), -1) != 1) {
    fail("extension");
  }
}

std::expected<std::string, std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::unexpected("cannot read " + path.string());
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

} // namespace

TLSIdentity generateSelfSignedIdentity(const std::vector<std::string>& names) {
  if (names.empty()) {
    fail("no names");
  }
  Key key(EVP_EC_gen("P-256"));
  Certificate certificate(X509_new());
  if (!key || !certificate) {
    fail("key");
  }
  X509* cert = certificate.get();
  X509_set_version(cert, 2);
  std::array<unsigned char, 16> serial{};
  RAND_bytes(serial.data(), static_cast<int>(serial.size()));
  serial[0] &= 0x7f; // positive
  BIGNUM* number = BN_bin2bn(serial.data(), static_cast<int>(serial.size()), nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert));
  BN_free(number);
  X509_gmtime_adj(X509_getm_notBefore(cert), -60 * 60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 60 * 60);
  X509_set_pubkey(cert, key.get());
  X509_NAME* subject = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("duduv sandbox"), -1,
                             -1, 0);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(names[0].c_str()), -1,
                             -1, 0);
  X509_set_issuer_name(cert, subject);

  std::string alternativeNames;
  for (const auto& name : names) {
    alternativeNames += (alternativeNames.empty() ? "" : ",") + std::string(isIPAddress(name) ? "IP:" : "DNS:") + name;
  }
  addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(cert, NID_subject_key_identifier, "hash");
  addExtension(cert, NID_subject_alt_name, alternativeNames);
  if (X509_sign(cert, key.get(), EVP_sha256()) == 0) {
    fail("signature");
  }

  Bio certificateText(BIO_new(BIO_s_mem()));
  Bio keyText(BIO_new(BIO_s_mem()));
  if (!certificateText || !keyText || PEM_write_bio_X509(certificateText.get(), cert) != 1 ||
      PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    fail("PEM");
  }
  return TLSIdentity{drain(certificateText.get()), drain(keyText.get())};
}

std::expected<TLSIdentity, std::string> loadTLSIdentity(const std::filesystem::path& certificateChainFile,
                                                        const std::filesystem::path& privateKeyFile) {
  auto chain = readFile(certificateChainFile);
  if (!chain) {
    return std::unexpected(chain.error());
  }
  auto key = readFile(privateKeyFile);
  if (!key) {
    return std::unexpected(key.error());
  }
  return TLSIdentity{std::move(*chain), std::move(*key)};
}

std::string publicKeyPin(const std::string& certificatePEM) {
  Bio text(BIO_new_mem_buf(certificatePEM.data(), static_cast<int>(certificatePEM.size())));
  Certificate certificate(text ? PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr) : nullptr);
  EVP_PKEY* key = certificate ? X509_get0_pubkey(certificate.get()) : nullptr;
  const int length = key ? i2d_PUBKEY(key, nullptr) : 0;
  if (length <= 0) {
    return {};
  }
  std::vector<unsigned char> der(static_cast<std::size_t>(length));
  unsigned char* out = der.data();
  i2d_PUBKEY(key, &out);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  EVP_Digest(der.data(), der.size(), digest, &digestLength, EVP_sha256(), nullptr);
  std::string encoded(4 * ((digestLength + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest, static_cast<int>(digestLength));
  encoded.resize(static_cast<std::size_t>(std::max(written, 0)));
  return "sha256//" + encoded;
}

namespace detail {

namespace beast = boost::beast;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {

constexpr auto handshakeTimeout = std::chrono::seconds(30);

/// One client connection: TLS on the outside, plain bytes to the backend, relayed both ways until either ends.
class Relay : public std::enable_shared_from_this<Relay> {
public:
  Relay(tcp::socket socket, std::shared_ptr<ssl::context> context, tcp::endpoint backend)
      : context_(std::move(context)), client_(std::move(socket), *context_), backend_(client_.get_executor()),
        backendEndpoint_(backend) {}

  void run() {
    beast::get_lowest_layer(client_).expires_after(handshakeTimeout);
    client_.async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
      if (ec) {
        self->closeAll();
        return;
      }
      beast::get_lowest_layer(self->client_).expires_never();
      self->backend_.async_connect(self->backendEndpoint_, [self](beast::error_code ec) {
        if (ec) {
          self->closeAll();
          return;
        }
        self->clientToBackend();
        self->backendToClient();
      });
    });
  }

private:
  // The client's end of its sending (close_notify) is passed on as a half-close, and the backend's reply still
  // reaches the client: closing both at that point cut off whatever the backend had not sent yet (a WebSocket
  // close frame, when the client's close_notify outran the backend's teardown).
  void clientToBackend() {
    client_.async_read_some(net::buffer(upstream_), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
      if (ec == net::error::eof || ec == ssl::error::stream_truncated) {
        beast::error_code ignored;
        self->backend_.shutdown(tcp::socket::shutdown_send, ignored);
        return;
      }
      if (ec) {
        self->closeAll();
        return;
      }
      net::async_write(self->backend_, net::buffer(self->upstream_.data(), n), [self](beast::error_code ec, std::size_t) {
        // A backend that stopped reading has ended or is ending: `backendToClient` sees that end and finishes.
        if (!ec) {
          self->clientToBackend();
        }
      });
    });
  }

  void backendToClient() {
    backend_.async_read_some(net::buffer(downstream_), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
      if (ec == net::error::eof) {
        // The server is done with the connection: end the TLS session properly, then the connection.
        beast::get_lowest_layer(self->client_).expires_after(handshakeTimeout);
        self->client_.async_shutdown([self](beast::error_code) { self->closeAll(); });
        return;
      }
      if (ec) {
        self->closeAll();
        return;
      }
      net::async_write(self->client_, net::buffer(self->downstream_.data(), n),
                       [self](beast::error_code ec, std::size_t) {
                         if (ec) {
                           self->closeAll();
                           return;
                         }
                         self->backendToClient();
                       });
    });
  }

  void closeAll() {
    beast::error_code ignored;
    backend_.close(ignored);
    beast::get_lowest_layer(client_).socket().close(ignored);
  }

  std::shared_ptr<ssl::context> context_;
  beast::ssl_stream<beast::tcp_stream> client_;
  tcp::socket backend_;
  tcp::endpoint backendEndpoint_;
  std::array<char, 16 * 1024> upstream_{};
  std::array<char, 16 * 1024> downstream_{};
};

} // namespace

struct TLSListener::State : std::enable_shared_from_this<TLSListener::State> {
  State(net::io_context& ioc, tcp::endpoint backend) : acceptor(ioc), backend(backend) {}

  void accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
      if (!self->acceptor.is_open()) {
        return;
      }
      if (!ec) {
        std::make_shared<Relay>(std::move(socket), self->context, self->backend)->run();
      }
      self->accept();
    });
  }

  std::shared_ptr<ssl::context> context;
  tcp::acceptor acceptor;
  tcp::endpoint backend;
};

TLSListener::TLSListener(net::io_context& ioc, const TLSIdentity& identity, const tcp::endpoint& listenOn,
                         tcp::endpoint backend)
    : state_(std::make_shared<State>(ioc, backend)) {
  state_->context = std::make_shared<ssl::context>(ssl::context::tls_server);
  beast::error_code ec;
  state_->context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                                  ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1,
                              ec);
  if (!ec) {
    state_->context->use_certificate_chain(net::buffer(identity.certificateChainPEM), ec);
  }
  if (!ec) {
    state_->context->use_private_key(net::buffer(identity.privateKeyPEM), ssl::context::pem, ec);
  }
  if (ec) {
    throw std::runtime_error("sandbox: cannot use the TLS certificate and key: " + ec.message());
  }
  if (SSL_CTX_check_private_key(state_->context->native_handle()) != 1) {
    throw std::runtime_error("sandbox: the TLS private key does not belong to the certificate");
  }
  auto& acceptor = state_->acceptor;
  acceptor.open(listenOn.protocol(), ec);
  if (!ec) {
    acceptor.set_option(net::socket_base::reuse_address(true), ec);
  }
  if (!ec) {
    acceptor.bind(listenOn, ec);
  }
  if (!ec) {
    acceptor.listen(net::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    throw std::runtime_error("sandbox: cannot listen on " + listenOn.address().to_string() + ":" +
                             std::to_string(listenOn.port()) + ": " + ec.message());
  }
}

TLSListener::~TLSListener() {
  beast::error_code ignored;
  state_->acceptor.close(ignored);
}

std::uint16_t TLSListener::port() const {
  return state_->acceptor.local_endpoint().port();
}

void TLSListener::start() {
  state_->accept();
}

void TLSListener::close() {
  beast::error_code ignored;
  state_->acceptor.close(ignored);
}

} // namespace detail

} // namespace sandbox
