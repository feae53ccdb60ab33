#include "Razeve/LivePrice/AuthHeader.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

namespace razeve {

AuthUserInfo AuthUserInfo::decode(foundation::KeyedDecodingContainer& c) {
  AuthUserInfo u;
  u.platform = c.decode<std::string>("platform");
  u.appVersion = c.decode<std::string>("app_version");
  u.deviceID = c.decode<std::string>("device_id");
  u.model = c.decode<std::string>("model");
  u.osVersion = c.decode<std::int64_t>("os_version");
  u.userId = c.decode<std::string>("user_id");
  return u;
}

void AuthUserInfo::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("platform", platform);
  c.encode("app_version", appVersion);
  c.encode("device_id", deviceID);
  c.encode("model", model);
  c.encode("os_version", osVersion);
  c.encode("user_id", userId);
}

AuthData AuthData::decode(foundation::KeyedDecodingContainer& c) {
  AuthData d;
  d.auth = c.decode<std::string>("Auth");
  d.key = c.decode<std::string>("Key");
  d.ssoToken = c.decode<std::string>("ssoToken");
  d.userInfo = c.decode<AuthUserInfo>("userinfo");
  return d;
}

void AuthData::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("Auth", auth);
  c.encode("Key", key);
  c.encode("ssoToken", ssoToken);
  c.encode("userinfo", userInfo);
}

AuthHeader AuthHeader::decode(foundation::KeyedDecodingContainer& c) {
  AuthHeader h;
  h.clientid = c.decode<std::string>("clientid");
  h.authData = c.decode<AuthData>("authdata");
  return h;
}

void AuthHeader::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("clientid", clientid);
  c.encode("authdata", authData);
}

} // namespace razeve
