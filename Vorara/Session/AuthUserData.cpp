#include "Vorara/Session/AuthUserData.h"

#include "Vorara/Storage/StorageConstants.h"
#include "Vorara/Storage/UserIdentifierText.h"

#include "platform/networking/APIClient.h"

namespace vorara {

std::shared_ptr<AuthUserData> AuthUserData::shared() {
  static const std::shared_ptr<AuthUserData> instance(new AuthUserData());
  return instance;
}

std::shared_ptr<AuthUserData> AuthUserData::makeForTesting() {
  return std::shared_ptr<AuthUserData>(new AuthUserData());
}

AuthUserData::AuthUserData()
    : userID_(std::string(EQStorageConstants::userID), std::string(EQStorageConstants::serviceName),
              EQStorageConstants::accessGroup()),
      accessToken_(std::string(EQStorageConstants::authToken), std::string(EQStorageConstants::serviceName),
                   EQStorageConstants::accessGroup()),
      userPasscodeState_(std::string(EQStorageConstants::userPasscodeState),
                         std::string(EQStorageConstants::serviceName), EQStorageConstants::accessGroup()) {}

void AuthUserData::save(const networking::UserMeta& user) {
  setAccessToken(user.accessToken);
  setUserID(userIdentifierText(user.userID));
}

std::optional<networking::UserMeta> AuthUserData::fetch() {
  const auto storedID = userID();
  if (!storedID) {
    return std::nullopt;
  }
  const auto identifier = parseUserIdentifier(*storedID);
  if (!identifier) {
    return std::nullopt;
  }
  auto token = accessToken();
  if (!token) {
    return std::nullopt;
  }
  return networking::UserMeta{std::move(*token), *identifier};
}

void AuthUserData::clear() {
  setUserID(std::nullopt);
  setAccessToken(std::nullopt);
  setUserPasscodeState(std::nullopt);
  setIsPasscodeSessionExpired(true);
  // Credentials are process-wide: dropping them through a new client drops them for every client.
  networking::APIClient client(networking::APIClient::sharedURLSession(),
                               std::make_shared<networking::NetworkingHelper>());
  (void)client.invalidateSession();
}

std::optional<std::string> AuthUserData::userPasscodeState() {
  return userPasscodeState_.get();
}

void AuthUserData::setUserPasscodeState(std::optional<std::string> state) {
  userPasscodeState_.set(std::move(state));
}

bool AuthUserData::isPasscodeSessionExpired() const {
  return isPasscodeSessionExpired_.load();
}

void AuthUserData::setIsPasscodeSessionExpired(bool expired) {
  isPasscodeSessionExpired_.store(expired);
}

std::optional<std::string> AuthUserData::userID() {
  return userID_.get();
}

void AuthUserData::setUserID(std::optional<std::string> userID) {
  userID_.set(std::move(userID));
}

std::optional<std::string> AuthUserData::accessToken() {
  return accessToken_.get();
}

void AuthUserData::setAccessToken(std::optional<std::string> accessToken) {
  accessToken_.set(std::move(accessToken));
}

} // namespace vorara
