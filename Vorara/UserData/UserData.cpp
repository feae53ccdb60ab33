#include "Vorara/UserData/UserData.h"

#include "Vorara/KYC/InvestmentReadinessApiRouter.h"
#include "Vorara/Storage/StorageConstants.h"
#include "Vorara/Storage/UserIdentifierText.h"

#include "platform/networking/APIClient.h"
#include "platform/networking/APIClientResponseModel.h"
#include "platform/networking/APIResponseHandlers.h"

namespace vorara {

namespace {
KeychainStorage profileItem(std::string_view account) {
  return KeychainStorage(std::string(account), std::string(ZMStorageConstants::serviceName),
                         ZMStorageConstants::accessGroup());
}
} // namespace

std::shared_ptr<UserData> UserData::shared() {
  static const std::shared_ptr<UserData> instance = make(std::make_shared<networking::APIClient>(
      networking::APIClient::sharedURLSession(), std::make_shared<networking::NetworkingHelper>()));
  return instance;
}

std::shared_ptr<UserData> UserData::makeForTesting(std::shared_ptr<networking::APIClientExecutable> apiClient) {
  return make(std::move(apiClient));
}

std::shared_ptr<UserData> UserData::make(std::shared_ptr<networking::APIClientExecutable> apiClient) {
  std::shared_ptr<UserData> store(new UserData(std::move(apiClient)));
  store->mirrorRelaysToStorage();
  return store;
}

UserData::UserData(std::shared_ptr<networking::APIClientExecutable> apiClient)
    : apiClient_(std::move(apiClient)), isUserLoggedIn_(std::string(ZMStorageConstants::isLoggedIn), false),
      launchedBefore_(std::string(ZMStorageConstants::launchedBefore), false),
      userId_(profileItem(ZMStorageConstants::userId)), accessToken_(profileItem(ZMStorageConstants::authToken)),
      readinessFlag_(std::string(ZMStorageConstants::readinessStatus)), npsData_(std::make_shared<NpsUserData>()),
      isMasked_(std::string(ZMStorageConstants::isMasked), false) {}

void UserData::mirrorRelaysToStorage() {
  const std::weak_ptr<UserData> weakSelf = std::static_pointer_cast<UserData>(shared_from_this());
  // The relay replays its current value at once, so the empty start value is written too (removing the copy).
  readinessStatus_
      .subscribe([weakSelf](const std::optional<UserReadinessFlags>& flags) {
        if (auto self = weakSelf.lock()) {
          self->readinessFlag_.set(flags);
        }
      })
      .disposed(disposeBag_);
  auto masked = maskedState();
  masked.accept(isMasked_.get());
  masked
      .subscribe([weakSelf](const bool& masked) {
        if (auto self = weakSelf.lock()) {
          self->isMasked_.set(masked);
        }
      })
      .disposed(disposeBag_);
}

rx::BehaviorRelay<bool> UserData::maskedState() const {
  foundation::LockGuard lock(referencesMutex_);
  return maskedState_;
}

void UserData::setMaskedState(rx::BehaviorRelay<bool> relay) {
  foundation::LockGuard lock(referencesMutex_);
  maskedState_ = std::move(relay);
}

std::shared_ptr<NpsUserData> UserData::npsData() const {
  foundation::LockGuard lock(referencesMutex_);
  return npsData_;
}

void UserData::setNpsData(std::shared_ptr<NpsUserData> npsData) {
  foundation::LockGuard lock(referencesMutex_);
  npsData_ = std::move(npsData);
}

std::optional<UserCredentials> UserData::credentials() {
  auto token = accessToken_.get();
  if (!token) {
    return std::nullopt;
  }
  const auto storedId = userId_.get();
  if (!storedId) {
    return std::nullopt;
  }
  const auto identifier = parseUserIdentifier(*storedId);
  if (!identifier) {
    return std::nullopt;
  }
  return UserCredentials{*identifier, std::move(*token)};
}

void UserData::setCredentials(std::optional<UserCredentials> credentials) {
  if (!credentials) {
    return;
  }
  userId_.set(userIdentifierText(credentials->userId));
  accessToken_.set(std::move(credentials->accessToken));
}

std::optional<std::int64_t> UserData::getUserId() {
  const auto storedId = userId_.get();
  return storedId ? parseUserIdentifier(*storedId) : std::nullopt;
}

std::optional<std::string> UserData::getAuthToken() {
  return accessToken_.get();
}

void UserData::getReadinessItems(ReadinessItemsHandler completionHandler) {
  const auto userId = getUserId();
  if (!userId) {
    if (completionHandler) {
      completionHandler(ReadinessItems{});
    }
    return;
  }
  using Reply = networking::APIClientResponseModel<InvestmentReadinessResponse>;
  // The task is not kept: nothing cancels this fetch.
  (void)apiClient_->execute(
      InvestmentReadinessApiRouter::getInvestmentReadiness(*userId), std::type_identity<Reply>{},
      networking::JSONDecodingHandler(),
      [handler = std::move(completionHandler)](std::expected<Reply, networking::APIClientError> result) {
        if (!handler) {
          return;
        }
        if (!result || !result->data || !result->data->investmentReadiness) {
          handler(ReadinessItems{});
          return;
        }
        const auto kycType =
            ServiceKit::kycTypeFromRawValue(result->data->kycType.value_or("")).value_or(ServiceKit::KycType::normal);
        handler(ReadinessItems{std::move(result->data->investmentReadiness), kycType});
      });
}

void UserData::clear() {
  setIsUserLoggedIn(false);
  userId_.set(std::nullopt);
  accessToken_.set(std::nullopt);
  personalDetails_.accept(std::nullopt);
  // Through the mirror this removes the keychain copy too.
  readinessStatus_.accept(std::nullopt);
  npsData()->clear();
  maskedState().accept(false);
}

} // namespace vorara
