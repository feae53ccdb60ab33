#include "Razeve/Infrastructure/RemoteConfigKeys.h"

#include "Vorara/Configuration/RemoteConfig.h"

namespace razeve {

std::optional<std::string> RazeveRemoteConfigManager::getValue(std::string_view key) {
  return vorara::RemoteConfigDataHolder::shared().getValueFor(std::string(key));
}

} // namespace razeve
