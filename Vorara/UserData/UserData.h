// The process-wide store of the signed-in user's profile state: flags in user defaults, identifier and token in
// the keychain, personal details and readiness in relays (readiness also copied to the keychain), NPS data, and an
// in-memory mutual-fund opt-in. It also fetches the account's readiness items.
#pragma once

#include "Vorara/Storage/CodableKeychainStorage.h"
#include "Vorara/Storage/KeychainStorage.h"
#include "Vorara/Storage/UserDefaultStorage.h"
#include "Vorara/UserData/UserDataServiceable.h"

#include "platform/foundation/Mutex.h"
#include "platform/rx/Disposable.h"

#include <atomic>
#include <memory>

namespace networking {
class APIClientExecutable;
} // namespace networking

namespace vorara {

class UserData final : public UserDataServiceable {
public:
  /// Made on first use, once, over a new API client on the shared URL session.
  static std::shared_ptr<UserData> shared();
  /// Test hook: a separate store over the same persistent items (as a relaunched process would make), sending its
  /// requests through `apiClient`.
  static std::shared_ptr<UserData> makeForTesting(std::shared_ptr<networking::APIClientExecutable> apiClient);

  using UserDataServiceable::getReadinessItems;

  const std::shared_ptr<networking::APIClientExecutable>& apiClient() const { return apiClient_; }

  bool isUserLoggedIn() const override { return isUserLoggedIn_.get(); }
  void setIsUserLoggedIn(bool loggedIn) override { isUserLoggedIn_.set(loggedIn); }
  bool launchedBefore() const override { return launchedBefore_.get(); }
  void setLaunchedBefore(bool launched) override { launchedBefore_.set(launched); }
  bool isMasked() const { return isMasked_.get(); }
  void setIsMasked(bool masked) { isMasked_.set(masked); }

  rx::BehaviorRelay<std::optional<UserPersonalDetails>> personalDetails() const override { return personalDetails_; }
  rx::BehaviorRelay<std::optional<UserReadinessFlags>> readinessStatus() const override { return readinessStatus_; }
  /// Only the relay present at creation is mirrored to "isMasked"; a replacement is not.
  rx::BehaviorRelay<bool> maskedState() const override;
  void setMaskedState(rx::BehaviorRelay<bool> relay) override;
  std::shared_ptr<NpsUserData> npsData() const override;
  void setNpsData(std::shared_ptr<NpsUserData> npsData);

  /// Absent unless both a token and a decimal identifier are stored. Writing absent changes nothing (`clear()`
  /// removes them); a pair writes the identifier, then the token.
  std::optional<UserCredentials> credentials() override;
  void setCredentials(std::optional<UserCredentials> credentials) override;
  std::optional<std::int64_t> getUserId() override;
  std::optional<std::string> getAuthToken() override;

  /// Without a stored identifier, answers at once with nothing. Otherwise asks the back-end; the handler runs once,
  /// on the client's thread: (the items, the KYC route, `normal` unless it says DigiLocker), or nothing when the
  /// request fails or the reply has no item list.
  void getReadinessItems(ReadinessItemsHandler completionHandler) override;
  void updateMFoptIn(bool optIn) override { mfOptIn_.store(optIn); }
  bool getMFOptIn() const override { return mfOptIn_.load(); }

  /// Back to signed out: logged-in flag false, identifier, token and readiness copy removed, relays emptied, NPS
  /// data cleared, masked state false. `launchedBefore` and the mutual-fund opt-in stay.
  void clear() override;

private:
  explicit UserData(std::shared_ptr<networking::APIClientExecutable> apiClient);
  static std::shared_ptr<UserData> make(std::shared_ptr<networking::APIClientExecutable> apiClient);
  void mirrorRelaysToStorage();

  std::shared_ptr<networking::APIClientExecutable> apiClient_;
  rx::DisposeBag disposeBag_;
  UserDefaultStorage<bool> isUserLoggedIn_;
  UserDefaultStorage<bool> launchedBefore_;
  KeychainStorage userId_;
  KeychainStorage accessToken_;
  rx::BehaviorRelay<std::optional<UserPersonalDetails>> personalDetails_{std::nullopt};
  CodableKeychainStorage<UserReadinessFlags> readinessFlag_;
  rx::BehaviorRelay<std::optional<UserReadinessFlags>> readinessStatus_{std::nullopt};
  std::shared_ptr<NpsUserData> npsData_ DUDUV_GUARDED_BY(referencesMutex_);
  std::atomic<bool> mfOptIn_{false};
  UserDefaultStorage<bool> isMasked_;
  rx::BehaviorRelay<bool> maskedState_ DUDUV_GUARDED_BY(referencesMutex_){false};
  /// Guards the replaceable references (`npsData_`, `maskedState_`).
  mutable foundation::Mutex referencesMutex_;
};

} // namespace vorara
