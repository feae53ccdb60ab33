#include "Vorara/Storage/KeychainStorage.h"
#include "Vorara/Storage/CodableKeychainStorage.h"

#include "Vorara/Storage/KeychainPasswordItem.h"
#include "Vorara/Storage/StorageConstants.h"

namespace vorara {

namespace {

std::optional<std::string> readQuietly(const KeychainPasswordItem& item) {
  try {
    return item.readPassword();
  } catch (const KeychainPasswordItem::KeychainError&) {
    return std::nullopt;
  }
}

void writeQuietly(const KeychainPasswordItem& item, const std::optional<std::string>& value) {
  try {
    if (value) {
      item.savePassword(*value);
    } else {
      item.deleteItem();
    }
  } catch (const KeychainPasswordItem::KeychainError&) {
    // Storage never reports: the owner's cache already holds the new value.
  }
}

KeychainPasswordItem codableItem(const std::string& key) {
  return KeychainPasswordItem(std::string(ZMStorageConstants::serviceName), key, ZMStorageConstants::accessGroup());
}

} // namespace

KeychainStorage::KeychainStorage(std::string key, std::string service, std::string accessGroup)
    : key_(std::move(key)), service_(std::move(service)), accessGroup_(std::move(accessGroup)) {}

std::optional<std::string> KeychainStorage::get() {
  std::lock_guard lock(mutex_);
  if (cachedValue_) {
    return cachedValue_;
  }
  cachedValue_ = readQuietly(KeychainPasswordItem(service_, key_, accessGroup_));
  return cachedValue_;
}

void KeychainStorage::set(std::optional<std::string> newValue) {
  std::lock_guard lock(mutex_);
  cachedValue_ = std::move(newValue);
  writeQuietly(KeychainPasswordItem(service_, key_, accessGroup_), cachedValue_);
}

namespace detail {

std::optional<std::string> readCodableKeychainText(const std::string& key) {
  return readQuietly(codableItem(key));
}

void writeCodableKeychainText(const std::string& key, const std::optional<std::string>& text) {
  writeQuietly(codableItem(key), text);
}

} // namespace detail

} // namespace vorara
