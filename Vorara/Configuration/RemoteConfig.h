// The remote configuration: named texts and the web mini-apps the app can launch, kept in one process-wide
// holder that a host fills. Until it is filled every lookup gives its empty result.
#pragma once

#include "platform/foundation/JSONDecoder.h"
#include "platform/networking/APIClientError.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorara {

using StringMap = std::map<std::string, std::string>;

/// One configured web mini-app.
struct KavrelMiniApp : networking::LocalizedError {
  std::optional<std::string> appType;
  std::optional<std::string> appID;
  std::optional<std::string> url;
  std::optional<std::string> whitelistingString;
  std::optional<std::string> deeplink;
  std::optional<StringMap> params;

  static KavrelMiniApp decode(foundation::KeyedDecodingContainer& c);
  std::optional<std::string> errorDescription() const override { return std::nullopt; }
};

/// The object under "data".
struct ZMRCDataClass : networking::LocalizedError {
  std::optional<StringMap> remoteConfigData;
  std::optional<std::vector<KavrelMiniApp>> kavrelMiniApps;

  static ZMRCDataClass decode(foundation::KeyedDecodingContainer& c);
  std::optional<std::string> errorDescription() const override { return std::nullopt; }
};

/// The document.
struct ZMRemoteConfigResponseModel : networking::LocalizedError {
  std::optional<ZMRCDataClass> data;

  static ZMRemoteConfigResponseModel decode(foundation::KeyedDecodingContainer& c);
  std::optional<std::string> errorDescription() const override { return std::nullopt; }
};

/// The current remote configuration. No lock: fields are assigned whole, and writes and lookups happen on the
/// main thread. Never cleared on logout.
class RemoteConfigDataHolder {
public:
  static RemoteConfigDataHolder& shared();
  /// Test hook: returns the shared holder to its initial, empty state.
  static void resetSharedForTesting();

  std::optional<StringMap> remoteConfigData;
  std::optional<std::vector<KavrelMiniApp>> kavrelMiniApps;

  std::optional<std::string> getValueFor(const std::string& key) const;
  /// A copy of the first entry with this id.
  std::optional<KavrelMiniApp> getMiniApp(const std::string& miniAppID) const;
  /// The params of the first entry with this id; empty when it has none.
  StringMap getParamsforAppid(const std::string& appID) const;
  /// The url of the first entry with this id that has one; empty when none has.
  std::string getBundleURL(const std::string& appID) const;
  /// Mini-app id to white-listing string for every entry with both non-empty; a later entry wins.
  std::optional<StringMap> getWhitelistingData() const;
};

} // namespace vorara
