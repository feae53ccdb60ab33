// Puts the passcode screens on screen for the verify-on-return handler.
// Placeholder until the passcode screens are built: it presents nothing.
#pragma once

#include "Vorara/Passcode/VerifyPasscodeHandle.h"
#include "platform/networking/APIClientConfig.h"

#include <memory>
#include <string>

namespace vorara {

class VerifyPasscodeSharedNavigator {
public:
  VerifyPasscodeSharedNavigator(networking::APIClientConfig config, std::string secret, std::string userID,
                                std::weak_ptr<VerifyPasscodeHandle> delegate);
  virtual ~VerifyPasscodeSharedNavigator() = default;

  /// An ask for verification, to be presented after `delay` seconds.
  virtual void present(double delay);

private:
  networking::APIClientConfig config_;
  std::string secret_;
  std::string userID_;
  std::weak_ptr<VerifyPasscodeHandle> delegate_;
};

} // namespace vorara
