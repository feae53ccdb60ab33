// What every call of the login API carries: the device and client query parameters, the OAuth request metadata,
// and the record of both that a route holds.
#pragma once

#include "platform/foundation/JSONValue.h"
#include "platform/networking/APIRequestable.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorara {

/// The device and client parameters that travel in the query of every login call; fixed when made.
struct AuthQueryParams {
  struct Keys {
    static constexpr std::string_view version = "version";
    static constexpr std::string_view client = "client";
    static constexpr std::string_view deviceIdentifier = "deviceIdentifier";
    static constexpr std::string_view deviceManufacturer = "deviceManufacturer";
    static constexpr std::string_view deviceName = "deviceName";
    static constexpr std::string_view osVersion = "osVersion";
  };

  /// Short version "." build number, e.g. "4.2.0.118".
  std::string version;
  std::string client = "iosapp";
  std::string deviceIdentifier;
  std::string deviceManufacturer = "Apple";
  std::string deviceName;
  std::string osVersion;

  /// Reads the bundle's version and the device's facts once, now.
  AuthQueryParams();

  /// The six parameters under their keys.
  networking::QueryParameters asQueryParams() const;
};

/// The OAuth request metadata of the authorise call.
struct AuthMeta {
  struct Keys {
    static constexpr std::string_view scope = "scope";
    static constexpr std::string_view clientId = "client_id";
    static constexpr std::string_view doNotRedirect = "do_not_redirect";
    static constexpr std::string_view responseType = "response_type";
  };

  std::string scope = "duduv";
  std::string clientId = "duduv-money";
  bool doNotRedirect = true;
  std::string responseType = "code";

  /// The four entries; "do_not_redirect" is a Boolean value.
  foundation::JSONValue::Object asQueryParams() const;
};

/// What every route of the login API carries; only the authorise route has metadata.
struct BaseAuthParams {
  AuthQueryParams authQueryParams;
  std::optional<AuthMeta> authMeta;
};

} // namespace vorara
