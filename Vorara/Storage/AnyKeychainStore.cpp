#include "Vorara/Storage/AnyKeychainStore.h"

#include "Vorara/Storage/ServiceKeychain.h"

#include "platform/security/Keychain.h"

#include <bit>

namespace vorara {

std::int32_t AnyKeychainStore::save(const std::string& key, const foundation::Data& data) {
  const auto keychain = ServiceKeychain::current();
  security::KeychainQuery query;
  query.itemClass = security::ItemClass::genericPassword;
  query.account = key;
  // A missing item is fine: the add below decides the outcome.
  (void)keychain->remove(query);
  security::KeychainAttributes item;
  item.itemClass = security::ItemClass::genericPassword;
  item.account = key;
  item.valueData = data.vector();
  return security::rawValue(keychain->add(item));
}

std::optional<foundation::Data> AnyKeychainStore::load(const std::string& key) {
  security::KeychainQuery query;
  query.itemClass = security::ItemClass::genericPassword;
  query.account = key;
  query.returnData = true;
  query.matchLimit = security::MatchLimit::one;
  auto found = ServiceKeychain::current()->copyMatching(query);
  if (!found || found->empty() || !found->front().valueData) {
    return std::nullopt;
  }
  return foundation::Data(std::move(*found->front().valueData));
}

namespace data_extension {

namespace {
// Seconds from 1970-01-01 to the platform's reference date 2001-01-01 (UTC).
constexpr double referenceDateOffset = 978307200.0;
} // namespace

foundation::Data makeData(foundation::Date date) {
  const double sinceReference = date.timeIntervalSince1970() - referenceDateOffset;
  const auto bits = std::bit_cast<std::uint64_t>(sinceReference);
  std::uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  return foundation::Data(bytes, sizeof bytes);
}

template <>
std::optional<foundation::Date> to<foundation::Date>(const foundation::Data& data) {
  const auto sinceReference = data.readDouble(0);
  if (!sinceReference) {
    return std::nullopt;
  }
  return foundation::Date(*sinceReference + referenceDateOffset);
}

} // namespace data_extension

} // namespace vorara
