// The signed-in session: user identifier, access token and passcode state in the keychain, and the passcode-session
// flag in memory only (expired at every launch).
#pragma once

#include "Vorara/Storage/KeychainStorage.h"

#include "platform/networking/UserMeta.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace vorara {

class AuthUserDataService {
public:
  virtual ~AuthUserDataService() = default;
  virtual void save(const networking::UserMeta& user) = 0;
  virtual std::optional<networking::UserMeta> fetch() = 0;
};

class AuthUserData : public AuthUserDataService {
public:
  /// Made on first use, once. Configure `EQStorageConstants`' access group before: the session copies it.
  static std::shared_ptr<AuthUserData> shared();
  /// Test hook: a separate session over the same keychain items, as a relaunched process would make.
  static std::shared_ptr<AuthUserData> makeForTesting();

  /// Stores the token, then the identifier as decimal text. The passcode state and session are left alone.
  void save(const networking::UserMeta& user) override;
  /// The stored credentials; absent without an identifier, with one that is not a decimal 64-bit number, or
  /// without a token.
  std::optional<networking::UserMeta> fetch() override;
  /// Ends the session: identifier, token and passcode state removed, passcode session expired, and every API
  /// client's credentials dropped.
  virtual void clear();

  /// The raw text of a `UserPasscodeState`, as the login and passcode flows write it; absent deletes the item.
  virtual std::optional<std::string> userPasscodeState();
  virtual void setUserPasscodeState(std::optional<std::string> state);
  virtual bool isPasscodeSessionExpired() const;
  virtual void setIsPasscodeSessionExpired(bool expired);

  virtual ~AuthUserData() = default;

protected:
  AuthUserData();

  virtual std::optional<std::string> userID();
  virtual void setUserID(std::optional<std::string> userID);
  virtual std::optional<std::string> accessToken();
  virtual void setAccessToken(std::optional<std::string> accessToken);

private:
  KeychainStorage userID_;
  KeychainStorage accessToken_;
  KeychainStorage userPasscodeState_;
  std::atomic<bool> isPasscodeSessionExpired_{true};
};

} // namespace vorara
