#include "Vorara/Passcode/VerifyPasscodeHandler.h"

#include "Vorara/Passcode/PasscodeDates.h"
#include "Vorara/Session/AuthUserData.h"
#include "Vorara/Storage/StorageConstants.h"
#include "platform/rx/Notifications.h"
#include "platform/ui/Application.h"

namespace vorara {

using Keys = KeychainStorageConstants::Passcode;

std::shared_ptr<VerifyPasscodeHandler>
VerifyPasscodeHandler::make(networking::APIClientConfig config, std::string secret, std::string userID,
                            rx::Observable<foundation::Notification> didBecomeVisibleNotification,
                            foundation::NotificationCenter* notificationCenter,
                            std::optional<bool> isPasscodeSessionExpired, rx::SchedulerPtr scheduler,
                            std::shared_ptr<AnyKeychainStorage> keychain, NavigatorFactory navigatorFactory) {
  std::shared_ptr<VerifyPasscodeHandler> handler(new VerifyPasscodeHandler());
  handler->config_ = std::move(config);
  handler->secret_ = std::move(secret);
  handler->userID_ = std::move(userID);
  handler->notificationCenter_ =
      notificationCenter ? notificationCenter : &foundation::NotificationCenter::defaultCenter();
  handler->didBecomeVisibleNotification_ = std::move(didBecomeVisibleNotification);
  handler->isPasscodeSessionExpired_ =
      isPasscodeSessionExpired.value_or(AuthUserData::shared()->isPasscodeSessionExpired());
  handler->scheduler_ = scheduler ? std::move(scheduler) : rx::MainScheduler::asyncInstance();
  handler->keychain_ = keychain ? std::move(keychain) : std::make_shared<AnyKeychainStore>();
  handler->navigatorFactory_ = navigatorFactory
                                   ? std::move(navigatorFactory)
                                   : [](const networking::APIClientConfig& c, const std::string& s,
                                        const std::string& u, std::weak_ptr<VerifyPasscodeHandle> d) {
                                       return std::make_shared<VerifyPasscodeSharedNavigator>(c, s, u, std::move(d));
                                     };
  handler->lastVerifiedDate_ = passcode_dates::load(*handler->keychain_, Keys::lastVerifiedPasscodeDateKey);
  handler->lastTerminatedDate_ = passcode_dates::load(*handler->keychain_, Keys::lastTerminatedDateKey);
  return handler;
}

void VerifyPasscodeHandler::subscribe() {
  const std::weak_ptr<VerifyPasscodeHandler> weak = weak_from_this();
  // The first visibility only, and only with the session expired when it comes.
  didBecomeVisibleNotification_.take(1)
      .filter([weak](const foundation::Notification&) {
        auto self = weak.lock();
        return self && self->isPasscodeSessionExpired_;
      })
      .observeOn(scheduler_)
      .subscribe([weak](const foundation::Notification&) {
        if (auto self = weak.lock()) {
          self->ask(0);
        }
      })
      .disposed(disposeBag_);
  rx::notification(*notificationCenter_, ui::Application::willEnterForegroundNotification)
      .observeOn(scheduler_)
      .subscribe([weak](const foundation::Notification&) {
        if (auto self = weak.lock(); self && self->checkIfPasscodeExpired()) {
          self->ask(3);
        }
      })
      .disposed(disposeBag_);
  rx::notification(*notificationCenter_, ui::Application::willTerminateNotification)
      .observeOn(scheduler_)
      .subscribe([weak](const foundation::Notification&) {
        if (auto self = weak.lock()) {
          const foundation::Date now = foundation::Date::now();
          passcode_dates::save(*self->keychain_, Keys::lastTerminatedDateKey, now);
          self->lastTerminatedDate_ = now;
        }
      })
      .disposed(disposeBag_);
  verifyPasscodeSubject_.asObservable()
      .subscribe([weak](rx::Unit) {
        if (auto self = weak.lock()) {
          self->navigator()->present(self->duration_);
        }
      })
      .disposed(disposeBag_);
}

void VerifyPasscodeHandler::unSubscribe() {
  disposeBag_ = rx::DisposeBag();
}

void VerifyPasscodeHandler::updateLastVerifiedDate() {
  lastVerifiedDate_ = passcode_dates::load(*keychain_, Keys::lastVerifiedPasscodeDateKey);
}

void VerifyPasscodeHandler::ask(double duration) {
  duration_ = duration;
  verifyPasscodeSubject_.onNext(rx::Unit{});
}

std::shared_ptr<VerifyPasscodeSharedNavigator> VerifyPasscodeHandler::navigator() {
  if (!navigator_) {
    navigator_ = navigatorFactory_(config_, secret_, userID_, weak_from_this());
  }
  return navigator_;
}

} // namespace vorara
