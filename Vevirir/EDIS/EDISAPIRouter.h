// The e-DIS router's constants: the depository's page on which a user resets the PIN that authorises sales.
#pragma once

#include "platform/networking/APIClientConfig.h"

#include <optional>
#include <string>
#include <string_view>

namespace vevirir {

class EDISAPIRouter {
public:
  struct Constants {
    static constexpr std::string_view productionEDISHost = "edis.depository.test";
    static constexpr std::string_view mockEDISHost = "mockedis.depository.test";
    static constexpr std::string_view resetPath = "/home/changepin";

    /// Worked out from the API environment on the first read in the process and kept: the production site for
    /// production and pre-production, the mock site for staging and development, the empty text when no
    /// environment is set yet.
    static std::string resetUrl();
    /// The address for an environment, as the first read picks it.
    static std::string resetUrlFor(std::optional<networking::APIClientEnvironment> environment);
    /// Test hook: the next read works the address out again.
    static void resetForTesting();
  };
};

} // namespace vevirir
