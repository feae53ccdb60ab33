// Requests the client writes on a feed connection: fixed-layout little-endian records that open with the 83-byte
// request header; the first one on every connection is the 444-byte authentication packet.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace networking {
class APIClientConfigurationDataSource;
class NetworkingHelper;
} // namespace networking

namespace razeve {

using Bytes = std::vector<std::uint8_t>;

/// A request writer.
class StockModelRequestable {
public:
  virtual ~StockModelRequestable() = default;
  /// The record's bytes, or nothing when a field cannot be encoded.
  virtual std::optional<Bytes> generateData() const = 0;

  /// The text as UTF-8 fitted to `havingUtmostSize` bytes: a longer text is clipped to its first bytes (logged),
  /// a shorter one padded with NUL bytes. A text exactly that long must be one byte per character, else nothing.
  static std::optional<Bytes> dataFrom(std::string_view string, std::int64_t havingUtmostSize);

  /// The value's width in units of `Unit` (bit widths divided).
  template <class T, class Unit = std::uint8_t>
  static constexpr std::int64_t sizeOf(const T& /*type*/) {
    static_assert(std::is_integral_v<T> && std::is_integral_v<Unit>);
    return static_cast<std::int64_t>(sizeof(T) / sizeof(Unit));
  }
  template <class T, class Unit = std::uint8_t>
  static constexpr std::int64_t sizeOf(const std::vector<T>& array) {
    return array.empty() ? 0 : static_cast<std::int64_t>(sizeof(T) / sizeof(Unit) * array.size());
  }

  /// Appends `value` little-endian in as many bytes as its width.
  template <class T>
  static void appendLittleEndian(Bytes& out, T value) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
  }
};

/// Bytes 0-82 of every request: code, total length, client id (30) and token (50).
class InitialRequestHeader final : public StockModelRequestable {
public:
  /// Nothing when either text cannot be fitted.
  static std::optional<InitialRequestHeader> make(std::int8_t requestCode, std::uint16_t messageLength,
                                                  std::string_view clientID, std::string_view authToken);
  std::optional<Bytes> generateData() const override;

  std::int8_t requestCode = 0;
  std::uint16_t messageLength = 0;
  Bytes clientID;
  Bytes authToken;
};

/// The user and device block, 141 bytes.
class UserInformation final : public StockModelRequestable {
public:
  static std::optional<UserInformation> make(std::string_view platform, std::string_view appVersion,
                                             std::string_view deviceID, std::string_view model, std::int8_t osVersion,
                                             std::string_view userID);
  std::optional<Bytes> generateData() const override;

  Bytes platform;
  Bytes appVersion;
  Bytes deviceID;
  Bytes model;
  std::int8_t osVersion = 0;
  Bytes userID;
};

/// The authentication packet: header, auth (100), key (50), SSO token (50), watch-list name (20), user block.
class AuthenticationHeader final : public StockModelRequestable {
public:
  static std::optional<AuthenticationHeader> make(std::shared_ptr<const StockModelRequestable> requestHeader,
                                                  std::string_view auth, std::string_view zmngxKey,
                                                  std::string_view ssoToken, std::string_view watchlistName,
                                                  std::shared_ptr<const StockModelRequestable> userInformation);
  std::optional<Bytes> generateData() const override;

  std::shared_ptr<const StockModelRequestable> requestHeader;
  Bytes auth;
  Bytes zmngxKey;
  Bytes ssoToken;
  Bytes watchlistName;
  std::shared_ptr<const StockModelRequestable> userInformation;
};

/// The 444-byte authentication packet from the stored session, the device and the client configuration; nothing
/// with no stored session, no OS version or a text that cannot be fitted.
std::optional<Bytes> generateAuthenticationPacket(const networking::APIClientConfigurationDataSource& configuration,
                                                  std::int8_t requestCode);
std::optional<Bytes> generateAuthenticationPacket(const networking::APIClientConfigurationDataSource& configuration,
                                                  std::int8_t requestCode, const networking::NetworkingHelper& helper);

/// What authenticates a connection: the client configuration it was made with.
class Authenticatable {
public:
  virtual ~Authenticatable() = default;
  virtual std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration() const = 0;
  /// The authentication packet for this configuration; nothing without a configuration.
  std::optional<Bytes> generateHeader(std::int8_t usingRequestCode) const;
};

} // namespace razeve
