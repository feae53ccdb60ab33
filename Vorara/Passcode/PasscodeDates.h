// The passcode dates in the keychain: the last verification and the last termination, 8 bytes each.
#pragma once

#include "Vorara/Storage/AnyKeychainStore.h"
#include "platform/foundation/Date.h"

#include <optional>
#include <string_view>

namespace vorara::passcode_dates {

/// The date under `key`; absent when there is no item or it is shorter than 8 bytes.
std::optional<foundation::Date> load(AnyKeychainStorage& keychain, std::string_view key);
/// Replaces the item under `key` with `date`; the keychain's status is not looked at.
void save(AnyKeychainStorage& keychain, std::string_view key, foundation::Date date);

} // namespace vorara::passcode_dates
