// Whether the signed-in user has set a passcode. Stored as its raw text by the session store.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vorara {

enum class UserPasscodeState { set, notSet, unknown };

inline constexpr std::array<UserPasscodeState, 3> allUserPasscodeStates{
    UserPasscodeState::set, UserPasscodeState::notSet, UserPasscodeState::unknown};

/// "set", "notSet", "unknown".
constexpr std::string_view rawValue(UserPasscodeState state) {
  switch (state) {
  case UserPasscodeState::set:
    return "set";
  case UserPasscodeState::notSet:
    return "notSet";
  case UserPasscodeState::unknown:
    return "unknown";
  }
  return "unknown";
}

/// Exact, case-sensitive match of a raw value; anything else (the empty text included) is absent.
constexpr std::optional<UserPasscodeState> userPasscodeStateFromRawValue(std::string_view text) {
  for (UserPasscodeState state : allUserPasscodeStates) {
    if (rawValue(state) == text) {
      return state;
    }
  }
  return std::nullopt;
}

} // namespace vorara
