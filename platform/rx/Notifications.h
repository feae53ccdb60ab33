// Notification-centre posts as a stream.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/rx/Observable.h"

#include <string>

namespace rx {

/// Posts named `name` about `object` (about anything when null) on `center`, delivered on the posting thread.
/// Each subscription adds an observer and disposal removes it. Never ends. `center` must outlive the stream.
Observable<foundation::Notification> notification(foundation::NotificationCenter& center, std::string name,
                                                  foundation::NotificationObject object = {});
/// The same on the default centre.
Observable<foundation::Notification> notification(std::string name, foundation::NotificationObject object = {});

} // namespace rx
