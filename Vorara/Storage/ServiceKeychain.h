// Which keychain the service core keeps its items in.
#pragma once

#include <memory>

namespace security {
class Keychain;
} // namespace security

namespace vorara {

/// The platform's shared keychain, unless a test routed the service core to another one.
class ServiceKeychain {
public:
  static std::shared_ptr<security::Keychain> current();
  /// Test hook: every later keychain call of the service core goes to `keychain` (e.g. one opened on a fresh
  /// app home, or one whose key file is unusable so that every call fails); null restores the shared keychain.
  static void setForTesting(std::shared_ptr<security::Keychain> keychain);
};

} // namespace vorara
