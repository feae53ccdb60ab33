#include "Vorara/UserData/UserDataServiceable.h"

namespace vorara {

void NpsUserData::clear() {
  setIsOptedIn(false);
  irStatus_.reset();
  irRevokeMessage_.reset();
}

rx::Observable<ReadinessItems> UserDataServiceable::getReadinessItems() {
  std::shared_ptr<UserDataServiceable> self = shared_from_this();
  return rx::Observable<ReadinessItems>::create([self](const rx::Observer<ReadinessItems>& observer) {
    self->getReadinessItems([observer](ReadinessItems answer) {
      if (answer.readinessItems && answer.kycType) {
        observer.onNext(answer);
        observer.onCompleted();
      } else {
        observer.onNext(ReadinessItems{});
      }
    });
    return rx::Disposable();
  });
}

MockUserData::MockUserData(bool isUserLoggedIn, bool launchedBefore, rx::BehaviorRelay<bool> maskedState,
                           std::optional<UserCredentials> credentials)
    : isUserLoggedIn_(isUserLoggedIn), launchedBefore_(launchedBefore), maskedState_(std::move(maskedState)),
      credentials_(std::move(credentials)) {}

std::optional<std::int64_t> MockUserData::getUserId() {
  return credentials_ ? std::optional<std::int64_t>(credentials_->userId) : std::nullopt;
}

std::optional<std::string> MockUserData::getAuthToken() {
  return credentials_ ? std::optional<std::string>(credentials_->accessToken) : std::nullopt;
}

void MockUserData::getReadinessItems(ReadinessItemsHandler completionHandler) {
  if (completionHandler) {
    completionHandler(ReadinessItems{});
  }
}

} // namespace vorara
