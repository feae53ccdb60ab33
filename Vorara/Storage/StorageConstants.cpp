#include "Vorara/Storage/StorageConstants.h"

#include <mutex>

namespace vorara {

namespace {
// Both groups may be read from any thread while the application configures one.
std::mutex& groupMutex() {
  static std::mutex mutex;
  return mutex;
}
std::string& eqGroup() {
  static std::string group;
  return group;
}
std::string& zmGroup() {
  static std::string group;
  return group;
}
} // namespace

std::string EQStorageConstants::accessGroup() {
  std::lock_guard lock(groupMutex());
  return eqGroup();
}

void EQStorageConstants::setAccessGroup(std::string accessGroup) {
  std::lock_guard lock(groupMutex());
  eqGroup() = std::move(accessGroup);
}

std::string ZMStorageConstants::accessGroup() {
  std::lock_guard lock(groupMutex());
  return zmGroup();
}

void ZMStorageConstants::setAccessGroup(std::string accessGroup) {
  std::lock_guard lock(groupMutex());
  zmGroup() = std::move(accessGroup);
}

} // namespace vorara
