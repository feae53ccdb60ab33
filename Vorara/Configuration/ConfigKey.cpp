#include "Vorara/Configuration/ConfigKey.h"

#include "Vorara/Configuration/DevelopmentDiagnostic.h"
#include "platform/foundation/Bundle.h"

namespace vorara {

std::string_view rawValue(ConfigKey key) {
  switch (key) {
  case ConfigKey::versionNumber:
    return "CFBundleShortVersionString";
  case ConfigKey::buildNumber:
    return "CFBundleVersion";
  }
  return {};
}

std::optional<ConfigKey> configKeyFromRawValue(std::string_view text) {
  for (const auto key : allConfigKeys) {
    if (rawValue(key) == text) {
      return key;
    }
  }
  return std::nullopt;
}

std::string value(ConfigKey key) {
  const auto entry = foundation::Bundle::main().objectForInfoDictionaryKey(rawValue(key));
  if (entry) {
    if (const std::string* text = entry->stringValue()) {
      return *text;
    }
  }
  developmentDiagnostic(std::string(rawValue(key)) + " is not a valid KEY");
  return {};
}

} // namespace vorara
