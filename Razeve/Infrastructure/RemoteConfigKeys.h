// The remote-configuration keys of the equity screens, and the module's one reader of remote configuration.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace razeve {

struct ZMRemoteConfigKeys {
  struct KYCKeys {
    static constexpr std::string_view kyc_pending_message = "kyc-pending-message";
    static constexpr std::string_view kyc_in_progress = "kyc-in-progress";
    static constexpr std::string_view kyc_e_sign_pending = "kyc-e-sign-pending";
    static constexpr std::string_view kyc_verification_in_progress = "kyc-verification-in-progress";
    static constexpr std::string_view kyc_verification_revoked = "kyc-verification-revoked";
    static constexpr std::string_view start_investing_message = "start-investing-message";
    static constexpr std::string_view account_creation_in_progress = "account-creation-in-progress";
  };
  static constexpr std::string_view no_of_users_already_invested = "no-of-users-already-invested";
  static constexpr std::string_view portfolio_summary_in_profit_text = "portfolio-summary-in-profit-text";
  static constexpr std::string_view todays_profit_text = "todays-profit-text";
  static constexpr std::string_view positions_profit_text = "positions-profit-text";
};

struct RazeveRemoteConfigManager {
  /// The text the shared remote configuration holds for `key`, unchanged (an empty text stays empty); nothing when
  /// no configuration is loaded or the key is absent. Main thread, like the store it reads.
  static std::optional<std::string> getValue(std::string_view key);
};

} // namespace razeve
