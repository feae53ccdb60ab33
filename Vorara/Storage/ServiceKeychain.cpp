#include "Vorara/Storage/ServiceKeychain.h"

#include "platform/security/Keychain.h"

#include <mutex>

namespace vorara {

namespace {
std::mutex& overrideMutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<security::Keychain>& overrideKeychain() {
  static std::shared_ptr<security::Keychain> keychain;
  return keychain;
}
} // namespace

std::shared_ptr<security::Keychain> ServiceKeychain::current() {
  {
    std::lock_guard lock(overrideMutex());
    if (overrideKeychain()) {
      return overrideKeychain();
    }
  }
  // The shared keychain lives for the process; the handle must not delete it.
  return std::shared_ptr<security::Keychain>(&security::Keychain::shared(), [](security::Keychain*) {});
}

void ServiceKeychain::setForTesting(std::shared_ptr<security::Keychain> keychain) {
  std::lock_guard lock(overrideMutex());
  overrideKeychain() = std::move(keychain);
}

} // namespace vorara
