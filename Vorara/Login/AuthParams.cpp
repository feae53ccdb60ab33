#include "Vorara/Login/AuthParams.h"

#include "Vorara/Configuration/ConfigKey.h"
#include "platform/device/DeviceIdentifiers.h"
#include "platform/networking/NetworkingHelper.h"

namespace vorara {

AuthQueryParams::AuthQueryParams()
    : version(value(ConfigKey::versionNumber) + "." + value(ConfigKey::buildNumber)),
      deviceIdentifier(
          networking::NetworkingHelper().getUUID(device::DeviceIdentifiers::shared().identifierForVendor(), "")),
      deviceName(networking::NetworkingHelper().getDeviceName()),
      osVersion(networking::NetworkingHelper().getOperatingSystem()) {}

networking::QueryParameters AuthQueryParams::asQueryParams() const {
  return {
      {std::string(Keys::version), version},
      {std::string(Keys::client), client},
      {std::string(Keys::deviceIdentifier), deviceIdentifier},
      {std::string(Keys::deviceManufacturer), deviceManufacturer},
      {std::string(Keys::deviceName), deviceName},
      {std::string(Keys::osVersion), osVersion},
  };
}

foundation::JSONValue::Object AuthMeta::asQueryParams() const {
  return {
      {std::string(Keys::scope), scope},
      {std::string(Keys::clientId), clientId},
      {std::string(Keys::doNotRedirect), doNotRedirect},
      {std::string(Keys::responseType), responseType},
  };
}

} // namespace vorara
