// Key-value observation: a stream of an object's observable property (a BehaviorRelay member).
#pragma once

#include "platform/rx/Subjects.h"

#include <memory>

namespace rx {

struct KeyValueObservingOptions {
  /// Deliver the current value first, at subscription; otherwise only later changes.
  bool initial = true;
  /// The subscription keeps the owner alive; otherwise it holds the owner weakly, and a subscription made after
  /// the owner is gone completes at once.
  bool retainOwner = true;
};

/// The values of `owner->*property`.
template <class Owner, class T>
Observable<T> observeProperty(const std::shared_ptr<Owner>& owner, BehaviorRelay<T> Owner::*property,
                              KeyValueObservingOptions options = {}) {
  std::shared_ptr<Owner> strong = options.retainOwner ? owner : nullptr;
  std::weak_ptr<Owner> weak = owner;
  return Observable<T>::create([strong, weak, property, options](const Observer<T>& o) {
    auto target = strong ? strong : weak.lock();
    if (!target) {
      o.onCompleted();
      return Disposable();
    }
    /// The relay is copied (a handle), so the subscription does not hold the owner unless asked to.
    Observable<T> values = target.get()->*property;
    if (!options.initial)
      values = values.skip(1);
    auto d = values.subscribe(o);
    if (!strong)
      return d;
    return Disposable::create([d, strong] { d.dispose(); });
  });
}

} // namespace rx
