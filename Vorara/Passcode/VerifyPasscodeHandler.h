// The application-wide watcher that asks for the passcode again: when the app first becomes visible with the
// passcode session expired, and on each return to the foreground once the expiry rule says so. It also records
// each termination's date. The asks go to its presentation navigator, made on first use.
#pragma once

#include "Vorara/Passcode/VerifyPasscodeHandle.h"
#include "Vorara/Passcode/VerifyPasscodeSharedNavigator.h"
#include "Vorara/Storage/AnyKeychainStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/networking/APIClientConfig.h"
#include "platform/rx/Rx.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vorara {

/// Declared for a host that embeds the equity module; the host posts them.
inline constexpr std::string_view didFinishLaunchingEQNotification = "didFinishLaunchingEQNotification";
inline constexpr std::string_view didBecomeVisibleEQNotification = "didBecomeVisibleEQNotification";

class VerifyPasscodeHandler final : public VerifyPasscodeHandle,
                                    public std::enable_shared_from_this<VerifyPasscodeHandler> {
public:
  using NavigatorFactory = std::function<std::shared_ptr<VerifyPasscodeSharedNavigator>(
      const networking::APIClientConfig& config, const std::string& secret, const std::string& userID,
      std::weak_ptr<VerifyPasscodeHandle> delegate)>;

  /// Reads both passcode dates from `keychain` now. Defaults: the default centre, the session store's current
  /// expiry flag, the asynchronous main scheduler, a new `AnyKeychainStore`, and the shared navigator.
  static std::shared_ptr<VerifyPasscodeHandler>
  make(networking::APIClientConfig config, std::string secret, std::string userID,
       rx::Observable<foundation::Notification> didBecomeVisibleNotification,
       foundation::NotificationCenter* notificationCenter = nullptr,
       std::optional<bool> isPasscodeSessionExpired = std::nullopt, rx::SchedulerPtr scheduler = nullptr,
       std::shared_ptr<AnyKeychainStorage> keychain = nullptr, NavigatorFactory navigatorFactory = nullptr);

  void subscribe() override;
  void unSubscribe() override;
  std::optional<foundation::Date> lastVerifiedDate() const override { return lastVerifiedDate_; }
  std::optional<foundation::Date> lastTerminatedDate() const override { return lastTerminatedDate_; }
  bool isPasscodeSessionExpired() const override { return isPasscodeSessionExpired_; }
  void setIsPasscodeSessionExpired(bool expired) { isPasscodeSessionExpired_ = expired; }
  rx::Observable<rx::Unit> shouldVerifyPasscode() override { return verifyPasscodeSubject_.asObservable(); }
  void updateLastVerifiedDate() override;

private:
  VerifyPasscodeHandler() = default;

  void ask(double duration);
  std::shared_ptr<VerifyPasscodeSharedNavigator> navigator();

  networking::APIClientConfig config_;
  std::string secret_;
  std::string userID_;
  foundation::NotificationCenter* notificationCenter_ = nullptr;
  rx::SchedulerPtr scheduler_;
  rx::DisposeBag disposeBag_;
  rx::Observable<foundation::Notification> didBecomeVisibleNotification_ =
      rx::Observable<foundation::Notification>::never();
  std::shared_ptr<AnyKeychainStorage> keychain_;
  bool isPasscodeSessionExpired_ = true;
  std::optional<foundation::Date> lastVerifiedDate_;
  std::optional<foundation::Date> lastTerminatedDate_;
  rx::PublishSubject<rx::Unit> verifyPasscodeSubject_;
  double duration_ = 0;
  NavigatorFactory navigatorFactory_;
  std::shared_ptr<VerifyPasscodeSharedNavigator> navigator_;
};

} // namespace vorara
