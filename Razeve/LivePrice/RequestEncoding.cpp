#include "Razeve/LivePrice/RequestEncoding.h"

#include "Razeve/LivePrice/SocketConstants.h"
#include "platform/device/DeviceIdentifiers.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/Logger.h"

#include <string>

namespace razeve {

namespace {

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

void append(Bytes& out, const Bytes& field) {
  out.insert(out.end(), field.begin(), field.end());
}

// Converts without stopping: 0 when the value does not fit.
std::int8_t safeConvertToInt8(int value) {
  return value >= -128 && value <= 127 ? static_cast<std::int8_t>(value) : 0;
}

} // namespace

std::optional<Bytes> StockModelRequestable::dataFrom(std::string_view string, std::int64_t havingUtmostSize) {
  if (havingUtmostSize < 0) {
    return std::nullopt;
  }
  const auto size = static_cast<std::size_t>(havingUtmostSize);
  if (string.size() > size) {
    networking::Logger::print("clipping data as it is going beyong expected size", networking::LogType::info);
    return Bytes(string.begin(), string.begin() + static_cast<std::ptrdiff_t>(size));
  }
  if (string.size() == size) {
    if (characterCount(string) != string.size()) {
      networking::Logger::print("invalid input", networking::LogType::info);
      return std::nullopt;
    }
    return Bytes(string.begin(), string.end());
  }
  Bytes out(string.begin(), string.end());
  out.resize(size, 0);
  return out;
}

std::optional<InitialRequestHeader> InitialRequestHeader::make(std::int8_t requestCode, std::uint16_t messageLength,
                                                               std::string_view clientID, std::string_view authToken) {
  auto client = dataFrom(clientID, SocketConstants::Requester::clientIDSize);
  auto token = dataFrom(authToken, SocketConstants::Requester::authTokenSize);
  if (!client || !token) {
    return std::nullopt;
  }
  InitialRequestHeader header;
  header.requestCode = requestCode;
  header.messageLength = messageLength;
  header.clientID = std::move(*client);
  header.authToken = std::move(*token);
  return header;
}

std::optional<Bytes> InitialRequestHeader::generateData() const {
  Bytes out;
  out.reserve(83);
  appendLittleEndian(out, requestCode);
  appendLittleEndian(out, messageLength);
  append(out, clientID);
  append(out, authToken);
  return out;
}

std::optional<UserInformation> UserInformation::make(std::string_view platform, std::string_view appVersion,
                                                     std::string_view deviceID, std::string_view model,
                                                     std::int8_t osVersion, std::string_view userID) {
  auto p = dataFrom(platform, 20);
  auto a = dataFrom(appVersion, 20);
  auto d = dataFrom(deviceID, 30);
  auto m = dataFrom(model, 50);
  auto u = dataFrom(userID, 20);
  if (!p || !a || !d || !m || !u) {
    return std::nullopt;
  }
  UserInformation info;
  info.platform = std::move(*p);
  info.appVersion = std::move(*a);
  info.deviceID = std::move(*d);
  info.model = std::move(*m);
  info.osVersion = osVersion;
  info.userID = std::move(*u);
  return info;
}

std::optional<Bytes> UserInformation::generateData() const {
  Bytes out;
  out.reserve(141);
  append(out, platform);
  append(out, appVersion);
  append(out, deviceID);
  append(out, model);
  appendLittleEndian(out, osVersion);
  append(out, userID);
  return out;
}

std::optional<AuthenticationHeader>
AuthenticationHeader::make(std::shared_ptr<const StockModelRequestable> requestHeader, std::string_view auth,
                           std::string_view zmngxKey, std::string_view ssoToken, std::string_view watchlistName,
                           std::shared_ptr<const StockModelRequestable> userInformation) {
  auto a = dataFrom(auth, 100);
  auto k = dataFrom(zmngxKey, 50);
  auto s = dataFrom(ssoToken, 50);
  auto w = dataFrom(watchlistName, 20);
  if (!a || !k || !s || !w || !requestHeader || !userInformation) {
    return std::nullopt;
  }
  AuthenticationHeader header;
  header.requestHeader = std::move(requestHeader);
  header.auth = std::move(*a);
  header.zmngxKey = std::move(*k);
  header.ssoToken = std::move(*s);
  header.watchlistName = std::move(*w);
  header.userInformation = std::move(userInformation);
  return header;
}

std::optional<Bytes> AuthenticationHeader::generateData() const {
  auto head = requestHeader->generateData();
  auto user = userInformation->generateData();
  if (!head || !user) {
    return std::nullopt;
  }
  Bytes out = std::move(*head);
  out.reserve(SocketConstants::Authenticatable::messageLength);
  append(out, auth);
  append(out, zmngxKey);
  append(out, ssoToken);
  append(out, watchlistName);
  append(out, *user);
  return out;
}

std::optional<Bytes> generateAuthenticationPacket(const networking::APIClientConfigurationDataSource& configuration,
                                                  std::int8_t requestCode) {
  return generateAuthenticationPacket(configuration, requestCode, networking::NetworkingHelper());
}

std::optional<Bytes> generateAuthenticationPacket(const networking::APIClientConfigurationDataSource& configuration,
                                                  std::int8_t requestCode, const networking::NetworkingHelper& helper) {
  const auto userMeta = networking::APIClient::getUserMeta();
  if (!userMeta) {
    return std::nullopt;
  }
  const auto osVersion = helper.osVersion();
  if (!osVersion) {
    return std::nullopt;
  }
  const std::string userID = std::to_string(userMeta->userID);
  auto header = InitialRequestHeader::make(requestCode, SocketConstants::Authenticatable::messageLength, userID,
                                           userMeta->accessToken);
  if (!header) {
    return std::nullopt;
  }
  const auto deviceID = helper.getUUID(device::DeviceIdentifiers::shared().identifierForVendor(), "");
  auto user = UserInformation::make(configuration.getPlatform(), configuration.getAppVersion(), deviceID,
                                    helper.getDeviceName(), safeConvertToInt8(*osVersion), userID);
  if (!user) {
    return std::nullopt;
  }
  auto packet = AuthenticationHeader::make(
      std::make_shared<InitialRequestHeader>(std::move(*header)), configuration.getAuthorization(),
      configuration.getZmngxKey(), userMeta->accessToken, "", std::make_shared<UserInformation>(std::move(*user)));
  if (!packet) {
    return std::nullopt;
  }
  return packet->generateData();
}

std::optional<Bytes> Authenticatable::generateHeader(std::int8_t usingRequestCode) const {
  const auto configuration = clientConfiguration();
  if (!configuration) {
    return std::nullopt;
  }
  return generateAuthenticationPacket(*configuration, usingRequestCode);
}

} // namespace razeve
