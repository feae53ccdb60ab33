#include "Vorara/Passcode/VerifyPasscodeSharedNavigator.h"

namespace vorara {

VerifyPasscodeSharedNavigator::VerifyPasscodeSharedNavigator(networking::APIClientConfig config, std::string secret,
                                                             std::string userID,
                                                             std::weak_ptr<VerifyPasscodeHandle> delegate)
    : config_(std::move(config)), secret_(std::move(secret)), userID_(std::move(userID)),
      delegate_(std::move(delegate)) {}

void VerifyPasscodeSharedNavigator::present(double) {}

} // namespace vorara
