#include "Vorara/Storage/KeychainPasswordItem.h"

#include "Vorara/Storage/ServiceKeychain.h"

#include "platform/foundation/Data.h"
#include "platform/security/Keychain.h"

namespace vorara {

namespace {

using KeychainError = KeychainPasswordItem::KeychainError;

security::KeychainQuery baseQuery(const std::string& service, const std::optional<std::string>& account,
                                  const std::optional<std::string>& accessGroup) {
  security::KeychainQuery query;
  query.itemClass = security::ItemClass::genericPassword;
  query.service = service;
  query.account = account;
  query.accessGroup = accessGroup;
  return query;
}

[[noreturn]] void throwUnhandled(security::SecStatus status) {
  throw KeychainError::unhandledError(security::rawValue(status));
}

} // namespace

const char* KeychainPasswordItem::KeychainError::what() const noexcept {
  switch (kind_) {
  case Kind::noPassword:
    return "no keychain item";
  case Kind::unexpectedPasswordData:
    return "the keychain item holds no text";
  case Kind::unexpectedItemData:
    return "the keychain listing is malformed";
  case Kind::unhandledError:
    return "keychain error";
  }
  return "keychain error";
}

KeychainPasswordItem::KeychainPasswordItem(std::string service, std::string account,
                                           std::optional<std::string> accessGroup)
    : service_(std::move(service)), account_(std::move(account)), accessGroup_(std::move(accessGroup)) {}

std::string KeychainPasswordItem::readPassword() const {
  security::KeychainQuery query = baseQuery(service_, account_, accessGroup_);
  query.matchLimit = security::MatchLimit::one;
  query.returnAttributes = true;
  query.returnData = true;
  auto found = ServiceKeychain::current()->copyMatching(query);
  if (!found) {
    if (found.error() == security::SecStatus::itemNotFound) {
      throw KeychainError::noPassword();
    }
    throwUnhandled(found.error());
  }
  if (found->empty() || !found->front().valueData) {
    throw KeychainError::unexpectedPasswordData();
  }
  const security::Bytes& bytes = *found->front().valueData;
  std::string text(bytes.begin(), bytes.end());
  if (!foundation::isValidUTF8(text)) {
    throw KeychainError::unexpectedPasswordData();
  }
  return text;
}

void KeychainPasswordItem::savePassword(std::string_view password) const {
  const security::Bytes bytes(password.begin(), password.end());
  bool exists = true;
  try {
    (void)readPassword();
  } catch (const KeychainError& error) {
    if (error.kind() != KeychainError::Kind::noPassword) {
      throw;
    }
    exists = false;
  }
  const auto keychain = ServiceKeychain::current();
  security::SecStatus status;
  if (exists) {
    security::KeychainAttributes changes;
    changes.valueData = bytes;
    changes.accessible = security::Accessibility::afterFirstUnlock;
    status = keychain->update(baseQuery(service_, account_, accessGroup_), changes);
  } else {
    security::KeychainAttributes item;
    item.itemClass = security::ItemClass::genericPassword;
    item.service = service_;
    item.account = account_;
    item.accessGroup = accessGroup_;
    item.valueData = bytes;
    item.accessible = security::Accessibility::afterFirstUnlock;
    status = keychain->add(item);
  }
  if (status != security::SecStatus::success) {
    throwUnhandled(status);
  }
}

void KeychainPasswordItem::renameAccount(std::string newAccountName) {
  security::KeychainAttributes changes;
  changes.account = newAccountName;
  const security::SecStatus status =
      ServiceKeychain::current()->update(baseQuery(service_, account_, accessGroup_), changes);
  if (status != security::SecStatus::success && status != security::SecStatus::itemNotFound) {
    throwUnhandled(status);
  }
  account_ = std::move(newAccountName);
}

void KeychainPasswordItem::deleteItem() const {
  const security::SecStatus status = ServiceKeychain::current()->remove(baseQuery(service_, account_, accessGroup_));
  if (status != security::SecStatus::success && status != security::SecStatus::itemNotFound) {
    throwUnhandled(status);
  }
}

std::vector<KeychainPasswordItem> KeychainPasswordItem::passwordItems(const std::string& service,
                                                                      const std::optional<std::string>& accessGroup) {
  security::KeychainQuery query = baseQuery(service, std::nullopt, accessGroup);
  query.matchLimit = security::MatchLimit::all;
  query.returnAttributes = true;
  query.returnData = false;
  auto found = ServiceKeychain::current()->copyMatching(query);
  if (!found) {
    if (found.error() == security::SecStatus::itemNotFound) {
      return {};
    }
    throwUnhandled(found.error());
  }
  std::vector<KeychainPasswordItem> items;
  items.reserve(found->size());
  for (const security::KeychainItem& item : *found) {
    if (!item.account) {
      throw KeychainError::unexpectedItemData();
    }
    items.emplace_back(service, *item.account, accessGroup);
  }
  return items;
}

} // namespace vorara
