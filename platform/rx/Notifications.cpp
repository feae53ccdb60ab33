#include "platform/rx/Notifications.h"

namespace rx {

Observable<foundation::Notification> notification(foundation::NotificationCenter& center, std::string name,
                                                  foundation::NotificationObject object) {
  auto* centerPtr = &center;
  return Observable<foundation::Notification>::create(
      [centerPtr, name = std::move(name), object = std::move(object)](const Observer<foundation::Notification>& o) {
        auto token = std::make_shared<foundation::ObserverToken>(
            centerPtr->addObserver(name, object, [o](const foundation::Notification& n) { o.onNext(n); }));
        return Disposable::create([token] { token->remove(); });
      });
}

Observable<foundation::Notification> notification(std::string name, foundation::NotificationObject object) {
  return notification(foundation::NotificationCenter::defaultCenter(), std::move(name), std::move(object));
}

} // namespace rx
