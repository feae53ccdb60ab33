#include "Vorara/Passcode/PasscodeDates.h"

#include <string>

namespace vorara::passcode_dates {

std::optional<foundation::Date> load(AnyKeychainStorage& keychain, std::string_view key) {
  const auto data = keychain.load(std::string(key));
  if (!data) {
    return std::nullopt;
  }
  return data_extension::to<foundation::Date>(*data);
}

void save(AnyKeychainStorage& keychain, std::string_view key, foundation::Date date) {
  (void)keychain.save(std::string(key), data_extension::makeData(date));
}

} // namespace vorara::passcode_dates
