// The reply envelope most endpoints answer with, its meta record and the update information it may carry.
//
// Wire form (keys fixed with the sandbox, see README.md):
//   {"meta": {"code": "200", "message": "OK", "updateAvailable": false, "appUpdateInfo": {...}},
//    "data": <payload>, "displayMessage": "fallback text"}
// Every member is optional; a payload that does not decode fails the whole envelope.
#pragma once

#include "platform/foundation/JSONDecoder.h"
#include "platform/networking/APIClientError.h"

#include <concepts>
#include <optional>
#include <string>

namespace networking {

/// A reply type that can be made without any data: an empty body becomes a default value.
class SelfInitializable {
protected:
  ~SelfInitializable() = default;
};
template <class T>
concept SelfInitializableType = std::derived_from<T, SelfInitializable> && std::default_initializable<T>;

/// The server's request to update the app.
struct APIClientAppUpdateInfo {
  std::optional<std::string> latestVersion;
  std::optional<std::string> title;
  std::optional<std::string> message;
  std::optional<bool> isForceUpdate;
  std::optional<std::string> storeURL;

  static APIClientAppUpdateInfo decode(foundation::KeyedDecodingContainer& c);
  bool operator==(const APIClientAppUpdateInfo&) const = default;
};

/// The envelope's status record: the server's code, its message, and the update request.
struct Meta {
  std::optional<std::string> code;
  std::optional<std::string> message;
  std::optional<bool> updateAvailable;
  std::optional<APIClientAppUpdateInfo> appUpdateInfo;

  static Meta decode(foundation::KeyedDecodingContainer& c);
  bool operator==(const Meta&) const = default;
};

/// A reply that may carry a meta record.
class MetaProtocol {
public:
  virtual ~MetaProtocol() = default;
  virtual std::optional<Meta> getMeta() const = 0;
};

template <class T>
struct APIClientResponseModel : LocalizedError, MetaProtocol, SelfInitializable {
  std::optional<Meta> meta;
  std::optional<T> data;
  /// Shown when the meta record has no message.
  std::optional<std::string> displayMessage;

  static APIClientResponseModel decode(foundation::KeyedDecodingContainer& c) {
    APIClientResponseModel model;
    model.meta = c.decodeIfPresent<Meta>("meta");
    model.data = c.decodeIfPresent<T>("data");
    model.displayMessage = c.decodeIfPresent<std::string>("displayMessage");
    return model;
  }

  /// The meta record's message, else the display message, else nothing.
  std::optional<std::string> errorDescription() const override {
    if (meta && meta->message && !meta->message->empty()) {
      return meta->message;
    }
    if (displayMessage && !displayMessage->empty()) {
      return displayMessage;
    }
    return std::nullopt;
  }
  std::optional<Meta> getMeta() const override { return meta; }
};

} // namespace networking
