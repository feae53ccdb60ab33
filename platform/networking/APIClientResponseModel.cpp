#include "platform/networking/APIClientResponseModel.h"

namespace networking {

APIClientAppUpdateInfo APIClientAppUpdateInfo::decode(foundation::KeyedDecodingContainer& c) {
  APIClientAppUpdateInfo info;
  info.latestVersion = c.decodeIfPresent<std::string>("latestVersion");
  info.title = c.decodeIfPresent<std::string>("title");
  info.message = c.decodeIfPresent<std::string>("message");
  info.isForceUpdate = c.decodeIfPresent<bool>("isForceUpdate");
  info.storeURL = c.decodeIfPresent<std::string>("storeUrl");
  return info;
}

Meta Meta::decode(foundation::KeyedDecodingContainer& c) {
  Meta meta;
  meta.code = c.decodeIfPresent<std::string>("code");
  meta.message = c.decodeIfPresent<std::string>("message");
  meta.updateAvailable = c.decodeIfPresent<bool>("updateAvailable");
  meta.appUpdateInfo = c.decodeIfPresent<APIClientAppUpdateInfo>("appUpdateInfo");
  return meta;
}

} // namespace networking
