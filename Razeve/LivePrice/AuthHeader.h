// The feed's authentication data in JSON form: client id, authentication values and the user's device. Every
// key is required when decoding and always written.
#pragma once

#include <cstdint>
#include <string>

namespace foundation {
class KeyedDecodingContainer;
class KeyedEncodingContainer;
} // namespace foundation

namespace razeve {

struct AuthUserInfo {
  std::string platform;     // "platform"
  std::string appVersion;   // "app_version"
  std::string deviceID;     // "device_id"
  std::string model;        // "model"
  std::int64_t osVersion{}; // "os_version", a JSON number
  std::string userId;       // "user_id"

  static AuthUserInfo decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  friend bool operator==(const AuthUserInfo&, const AuthUserInfo&) = default;
};

struct AuthData {
  std::string auth;      // "Auth"
  std::string key;       // "Key"
  std::string ssoToken;  // "ssoToken"
  AuthUserInfo userInfo; // "userinfo"

  static AuthData decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  friend bool operator==(const AuthData&, const AuthData&) = default;
};

struct AuthHeader {
  std::string clientid; // "clientid"
  AuthData authData;    // "authdata"

  static AuthHeader decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  friend bool operator==(const AuthHeader&, const AuthHeader&) = default;
};

} // namespace razeve
