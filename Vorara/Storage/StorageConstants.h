// The names under which the service core keeps its values: keychain service, access groups, account names and
// user-defaults keys.
#pragma once

#include <string>
#include <string_view>

namespace vorara {

/// The signed-in session's names.
struct EQStorageConstants {
  static constexpr std::string_view serviceName = "DoravOrova";
  static constexpr std::string_view userID = "userId";
  static constexpr std::string_view authToken = "AccessTokenResponseModel";
  static constexpr std::string_view userPasscodeState = "UserPasscodeState";
  static constexpr std::string_view isLoggedIn = "isLoggedIn";

  /// The session items' access group; empty until configured. Configure it before the session store is first used:
  /// the store copies it when it is made.
  static std::string accessGroup();
  static void setAccessGroup(std::string accessGroup);
  static void configure(std::string accessGroup) { setAccessGroup(std::move(accessGroup)); }
};

/// The user profile's names, and the service and access group of every JSON keychain value.
struct ZMStorageConstants {
  static constexpr std::string_view serviceName = "DoravOrova";
  static constexpr std::string_view userId = "userId";
  static constexpr std::string_view authToken = "AccessTokenResponseModel";
  static constexpr std::string_view readinessStatus = "readinessStatus";
  static constexpr std::string_view isLoggedIn = "isLoggedIn";
  static constexpr std::string_view launchedBefore = "launchedBefore";
  static constexpr std::string_view isMasked = "isMasked";
  static constexpr std::string_view isNpsOptedIn = "isNpsOptedIn";
  static constexpr std::string_view dashboardMessageCancelled = "dashboardMessageCancelledDate";
  static constexpr std::string_view isFirstLaunchAfterLogin = "isFirstLaunchAfterLogin";
  static constexpr std::string_view kycTabIndex = "kycTabIndex";
  static constexpr std::string_view notInvestedOverlayTimestamp = "notInvestedOverlayTimestamp";
  static constexpr std::string_view launchesDone = "launchesDone";
  static constexpr std::string_view pomDomain = "pomDomain";
  static constexpr std::string_view npsDomain = "npsDomain";

  /// Empty until configured; JSON keychain values read it on every keychain access.
  static std::string accessGroup();
  static void setAccessGroup(std::string accessGroup);
  static void configure(std::string accessGroup) { setAccessGroup(std::move(accessGroup)); }
};

struct KeychainStorageConstants {
  /// Account names of the passcode flows' two dates (items with no service and no access group).
  struct Passcode {
    static constexpr std::string_view lastVerifiedPasscodeDateKey = "lastVerifiedPasscodeDate";
    static constexpr std::string_view lastTerminatedDateKey = "lastTerminatedDate";
  };
};

} // namespace vorara
