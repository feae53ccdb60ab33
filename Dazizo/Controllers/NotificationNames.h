// Notification names shared across the app through the default notification centre.
#pragma once

#include <string_view>

namespace dazizo::notification_name {

/// Posted with the orientations a screen needs under the user-info entry "mode".
inline constexpr std::string_view orientationChanged = "orientationChanged";
inline constexpr std::string_view orientationChangedModeKey = "mode";
inline constexpr std::string_view navigateToPennyDrop = "com.user.navigate.pennyDrop";
inline constexpr std::string_view shouldShowDefaultBankWarning = "com.user.show.defaultWarning";
inline constexpr std::string_view shouldShowPGDDisabledWarning = "com.user.show.PGDisabledWarning";
inline constexpr std::string_view navigateToCRM = "com.user.navigate.toCRM";
inline constexpr std::string_view navigateToBankAdded = "com.user.navigate.toBankAdded";
inline constexpr std::string_view navigateToOTMList = "com.user.navigate.toOTMList";

} // namespace dazizo::notification_name
