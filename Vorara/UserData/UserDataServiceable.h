// The interface of the user data store, the NPS data it holds, and an in-memory stand-in.
#pragma once

#include "Vorara/KYC/InvestmentReadiness.h"
#include "Vorara/Storage/StorageConstants.h"
#include "Vorara/Storage/UserDefaultStorage.h"
#include "Vorara/UserData/ServiceKit.h"
#include "Vorara/UserData/UserPersonalDetails.h"
#include "Vorara/UserData/UserReadinessFlags.h"

#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorara {

/// The signed-in user's identifier and access token. The token is a secret: never log it.
struct UserCredentials {
  std::int64_t userId = 0;
  std::string accessToken;
  bool operator==(const UserCredentials&) const = default;
};

/// The answer of a readiness fetch; both parts are absent when there is nothing to report.
struct ReadinessItems {
  std::optional<std::vector<InvestmentReadinessItem>> readinessItems;
  std::optional<ServiceKit::KycType> kycType;
  bool operator==(const ReadinessItems&) const = default;
};
using ReadinessItemsHandler = std::function<void(ReadinessItems)>;

/// The user's NPS opt-in (kept in user defaults) and two texts kept in memory only.
class NpsUserData {
public:
  NpsUserData() = default;

  bool isOptedIn() const { return isOptedIn_.get(); }
  void setIsOptedIn(bool optedIn) { isOptedIn_.set(optedIn); }
  const std::optional<std::string>& irStatus() const { return irStatus_; }
  void setIrStatus(std::optional<std::string> status) { irStatus_ = std::move(status); }
  const std::optional<std::string>& irRevokeMessage() const { return irRevokeMessage_; }
  void setIrRevokeMessage(std::optional<std::string> message) { irRevokeMessage_ = std::move(message); }

  /// Opt-in false (written to user defaults), both texts empty.
  void clear();

private:
  UserDefaultStorage<bool> isOptedIn_{std::string(ZMStorageConstants::isNpsOptedIn), false};
  std::optional<std::string> irStatus_;
  std::optional<std::string> irRevokeMessage_;
};

/// Conformers are owned by `std::shared_ptr`: the readiness stream holds its conformer while a fetch runs.
class UserDataServiceable : public std::enable_shared_from_this<UserDataServiceable> {
public:
  virtual ~UserDataServiceable() = default;

  virtual bool isUserLoggedIn() const = 0;
  virtual void setIsUserLoggedIn(bool loggedIn) = 0;
  virtual bool launchedBefore() const = 0;
  virtual void setLaunchedBefore(bool launched) = 0;
  virtual rx::BehaviorRelay<std::optional<UserPersonalDetails>> personalDetails() const = 0;
  virtual rx::BehaviorRelay<std::optional<UserReadinessFlags>> readinessStatus() const = 0;
  virtual rx::BehaviorRelay<bool> maskedState() const = 0;
  virtual void setMaskedState(rx::BehaviorRelay<bool> relay) = 0;
  virtual std::shared_ptr<NpsUserData> npsData() const = 0;
  virtual std::optional<UserCredentials> credentials() = 0;
  virtual void setCredentials(std::optional<UserCredentials> credentials) = 0;
  virtual std::optional<std::int64_t> getUserId() = 0;
  virtual std::optional<std::string> getAuthToken() = 0;
  /// Calls the handler once with the account's readiness items and KYC route.
  virtual void getReadinessItems(ReadinessItemsHandler completionHandler) = 0;
  virtual void updateMFoptIn(bool optIn) = 0;
  virtual bool getMFOptIn() const = 0;
  virtual void clear() = 0;

  /// A fresh fetch per subscription. An answer with both a list and a KYC type is emitted and completes the
  /// stream; any other answer is emitted as (no items, no KYC type) and the stream stays open. Disposing does not
  /// cancel the fetch; its answer is then dropped.
  rx::Observable<ReadinessItems> getReadinessItems();
};

/// A conformer that keeps everything in memory (its NPS opt-in still lives in user defaults).
class MockUserData : public UserDataServiceable {
public:
  explicit MockUserData(bool isUserLoggedIn = true, bool launchedBefore = true,
                        rx::BehaviorRelay<bool> maskedState = rx::BehaviorRelay<bool>(false),
                        std::optional<UserCredentials> credentials = std::nullopt);

  using UserDataServiceable::getReadinessItems;

  bool isUserLoggedIn() const override { return isUserLoggedIn_; }
  void setIsUserLoggedIn(bool loggedIn) override { isUserLoggedIn_ = loggedIn; }
  bool launchedBefore() const override { return launchedBefore_; }
  void setLaunchedBefore(bool launched) override { launchedBefore_ = launched; }
  rx::BehaviorRelay<std::optional<UserPersonalDetails>> personalDetails() const override { return personalDetails_; }
  rx::BehaviorRelay<std::optional<UserReadinessFlags>> readinessStatus() const override { return readinessStatus_; }
  rx::BehaviorRelay<bool> maskedState() const override { return maskedState_; }
  void setMaskedState(rx::BehaviorRelay<bool> relay) override { maskedState_ = std::move(relay); }
  std::shared_ptr<NpsUserData> npsData() const override { return npsData_; }
  std::optional<UserCredentials> credentials() override { return credentials_; }
  void setCredentials(std::optional<UserCredentials> credentials) override { credentials_ = std::move(credentials); }
  std::optional<std::int64_t> getUserId() override;
  std::optional<std::string> getAuthToken() override;
  /// Answers at once with (no items, no KYC type).
  void getReadinessItems(ReadinessItemsHandler completionHandler) override;
  void updateMFoptIn(bool) override {}
  bool getMFOptIn() const override { return false; }
  void clear() override {}

private:
  bool isUserLoggedIn_;
  bool launchedBefore_;
  rx::BehaviorRelay<std::optional<UserPersonalDetails>> personalDetails_{std::nullopt};
  rx::BehaviorRelay<std::optional<UserReadinessFlags>> readinessStatus_{std::nullopt};
  rx::BehaviorRelay<bool> maskedState_;
  std::shared_ptr<NpsUserData> npsData_ = std::make_shared<NpsUserData>();
  std::optional<UserCredentials> credentials_;
};

} // namespace vorara
