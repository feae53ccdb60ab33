#include "Vorara/Configuration/RemoteConfig.h"

namespace vorara {

KavrelMiniApp KavrelMiniApp::decode(foundation::KeyedDecodingContainer& c) {
  KavrelMiniApp app;
  app.appType = c.decodeIfPresent<std::string>("app-type");
  app.appID = c.decodeIfPresent<std::string>("app-id");
  app.url = c.decodeIfPresent<std::string>("url");
  app.whitelistingString = c.decodeIfPresent<std::string>("whitelisting-string");
  app.deeplink = c.decodeIfPresent<std::string>("deeplink");
  app.params = c.decodeIfPresent<StringMap>("params");
  return app;
}

ZMRCDataClass ZMRCDataClass::decode(foundation::KeyedDecodingContainer& c) {
  ZMRCDataClass data;
  data.remoteConfigData = c.decodeIfPresent<StringMap>("remote-config-data");
  data.kavrelMiniApps = c.decodeIfPresent<std::vector<KavrelMiniApp>>("kavrel-mini-apps");
  return data;
}

ZMRemoteConfigResponseModel ZMRemoteConfigResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  ZMRemoteConfigResponseModel model;
  model.data = c.decodeIfPresent<ZMRCDataClass>("data");
  return model;
}

RemoteConfigDataHolder& RemoteConfigDataHolder::shared() {
  static RemoteConfigDataHolder holder;
  return holder;
}

void RemoteConfigDataHolder::resetSharedForTesting() {
  shared() = RemoteConfigDataHolder();
}

namespace {
bool matches(const KavrelMiniApp& app, const std::string& id) {
  return app.appID && *app.appID == id;
}
} // namespace

std::optional<std::string> RemoteConfigDataHolder::getValueFor(const std::string& key) const {
  if (!remoteConfigData) {
    return std::nullopt;
  }
  const auto it = remoteConfigData->find(key);
  return it == remoteConfigData->end() ? std::nullopt : std::optional(it->second);
}

std::optional<KavrelMiniApp> RemoteConfigDataHolder::getMiniApp(const std::string& miniAppID) const {
  if (!kavrelMiniApps) {
    return std::nullopt;
  }
  for (const auto& app : *kavrelMiniApps) {
    if (matches(app, miniAppID)) {
      return app;
    }
  }
  return std::nullopt;
}

StringMap RemoteConfigDataHolder::getParamsforAppid(const std::string& appID) const {
  const auto app = getMiniApp(appID);
  return app && app->params ? *app->params : StringMap{};
}

std::string RemoteConfigDataHolder::getBundleURL(const std::string& appID) const {
  if (!kavrelMiniApps) {
    return {};
  }
  for (const auto& app : *kavrelMiniApps) {
    if (matches(app, appID) && app.url) {
      return *app.url;
    }
  }
  return {};
}

std::optional<StringMap> RemoteConfigDataHolder::getWhitelistingData() const {
  if (!kavrelMiniApps) {
    return std::nullopt;
  }
  StringMap whitelisting;
  for (const auto& app : *kavrelMiniApps) {
    if (app.appID && !app.appID->empty() && app.whitelistingString && !app.whitelistingString->empty()) {
      whitelisting[*app.appID] = *app.whitelistingString;
    }
  }
  return whitelisting;
}

} // namespace vorara
