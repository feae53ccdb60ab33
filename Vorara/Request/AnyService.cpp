#include "Vorara/Request/AnyService.h"

#include "platform/networking/APIClient.h"
#include "platform/networking/NetworkingHelper.h"

namespace vorara {

const std::string& updateTriggerNotification() {
  static const std::string name = "updateTriggerNotification";
  return name;
}

namespace detail {
void postUpdateTriggerIfAsked(const networking::MetaProtocol& value) {
  const auto meta = value.getMeta();
  if (!meta || meta->updateAvailable != true || !meta->appUpdateInfo) {
    return;
  }
  foundation::NotificationCenter::defaultCenter().post(
      updateTriggerNotification(), std::make_shared<networking::APIClientAppUpdateInfo>(*meta->appUpdateInfo));
}
} // namespace detail

namespace {
std::shared_ptr<networking::APIClientExecutable> newDefaultClient() {
  return std::make_shared<networking::APIClient>(networking::APIClient::sharedURLSession(),
                                                 std::make_shared<networking::NetworkingHelper>());
}
} // namespace

std::shared_ptr<networking::APIClientExecutable> AnyServiceable::apiClient() const {
  return newDefaultClient();
}

AnyService::AnyService() : apiClient_(newDefaultClient()) {}

AnyService::AnyService(std::shared_ptr<networking::APIClientExecutable> apiClient) : apiClient_(std::move(apiClient)) {}

} // namespace vorara
