// One generic-password keychain item, named by service, account and optional access group, whose secret is text.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorara {

class KeychainPasswordItem {
public:
  /// Why a keychain operation failed; thrown by every operation of the item.
  class KeychainError : public std::exception {
  public:
    enum class Kind { noPassword, unexpectedPasswordData, unexpectedItemData, unhandledError };

    static KeychainError noPassword() { return KeychainError(Kind::noPassword, 0); }
    static KeychainError unexpectedPasswordData() { return KeychainError(Kind::unexpectedPasswordData, 0); }
    static KeychainError unexpectedItemData() { return KeychainError(Kind::unexpectedItemData, 0); }
    /// Any other non-zero status, passed on unchanged.
    static KeychainError unhandledError(std::int32_t status) { return KeychainError(Kind::unhandledError, status); }

    Kind kind() const { return kind_; }
    /// The keychain's status; 0 unless the kind is `unhandledError`.
    std::int32_t status() const { return status_; }
    const char* what() const noexcept override;
    bool operator==(const KeychainError& other) const { return kind_ == other.kind_ && status_ == other.status_; }

  private:
    KeychainError(Kind kind, std::int32_t status) : kind_(kind), status_(status) {}
    Kind kind_;
    std::int32_t status_;
  };

  /// Touches no keychain item. Without an access group no query names one.
  KeychainPasswordItem(std::string service, std::string account, std::optional<std::string> accessGroup = std::nullopt);

  const std::string& service() const { return service_; }
  const std::string& account() const { return account_; }
  const std::optional<std::string>& accessGroup() const { return accessGroup_; }

  /// The stored secret; `noPassword` when there is no such item.
  std::string readPassword() const;
  /// Adds the item or replaces its secret, always readable after first unlock.
  void savePassword(std::string_view password) const;
  /// Moves the item to another account name (nothing to move is fine) and follows it there.
  void renameAccount(std::string newAccountName);
  /// Removes the item; a missing item is not an error.
  void deleteItem() const;

  /// One item per account of the service (and group, when given); never fetches the secrets.
  static std::vector<KeychainPasswordItem> passwordItems(const std::string& service,
                                                         const std::optional<std::string>& accessGroup = std::nullopt);

private:
  std::string service_;
  std::string account_;
  std::optional<std::string> accessGroup_;
};

} // namespace vorara
