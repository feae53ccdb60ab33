// A value that holds one object weakly: it reads as nothing once the object is released, in every copy.
#pragma once

#include <memory>

namespace dazizo {

template <class T>
struct WeakObjectReferenceHolder {
  explicit WeakObjectReferenceHolder(const std::shared_ptr<T>& object) : value(object) {}

  /// The object while it is alive, else null.
  std::shared_ptr<T> get() const { return value.lock(); }

  /// Writable: assigning replaces the weak reference.
  std::weak_ptr<T> value;
};

} // namespace dazizo
