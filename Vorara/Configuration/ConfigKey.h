// The keys of the host application's Info.plist that the service framework reads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vorara {

enum class ConfigKey { versionNumber, buildNumber };
inline constexpr std::array<ConfigKey, 2> allConfigKeys{ConfigKey::versionNumber, ConfigKey::buildNumber};

/// The Info.plist key: "CFBundleShortVersionString", "CFBundleVersion".
std::string_view rawValue(ConfigKey key);
/// The case whose key is exactly `text`.
std::optional<ConfigKey> configKeyFromRawValue(std::string_view text);

/// The main bundle's text under the key, read afresh each time; the empty text (and a development diagnostic
/// "<key> is not a valid KEY") when the entry is missing or not a text.
std::string value(ConfigKey key);

} // namespace vorara
