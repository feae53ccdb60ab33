// Named broadcasts within the process, delivered synchronously on the posting thread.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace foundation {

/// The object a notification is about, usually its sender. Compared by identity; `as<T>()` reads it back when it
/// was given as a `std::shared_ptr<T>`.
class NotificationObject {
public:
  NotificationObject() = default;
  NotificationObject(std::nullptr_t) {}
  template <class T>
  NotificationObject(std::shared_ptr<T> object) : identity_(identityOf(object.get())), held_(std::move(object)) {}
  /// Identity only (nothing is held): for filtering observers, or a sender that is not owned by a shared_ptr.
  template <class T>
  NotificationObject(const T* object) : identity_(identityOf(object)) {}

  /// The object, if it was given as `std::shared_ptr<T>` with exactly this `T`; null otherwise.
  template <class T>
  std::shared_ptr<T> as() const {
    if (const auto* held = std::any_cast<std::shared_ptr<T>>(&held_)) {
      return *held;
    }
    return nullptr;
  }
  /// True when this is `object` (the same object, whatever pointer type it is seen through).
  template <class T>
  bool is(const T* object) const {
    return identity_ != nullptr && identity_ == identityOf(object);
  }
  const void* identity() const { return identity_; }
  explicit operator bool() const { return identity_ != nullptr; }
  friend bool operator==(const NotificationObject& a, const NotificationObject& b) {
    return a.identity_ == b.identity_;
  }

private:
  template <class T>
  static const void* identityOf(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const void*>(object); // the whole object, whichever base it is seen through
    } else {
      return static_cast<const void*>(object);
    }
  }

  const void* identity_ = nullptr;
  std::any held_;
};

using UserInfo = std::map<std::string, std::any>;

struct Notification {
  std::string name;
  NotificationObject object;
  UserInfo userInfo;

  /// The user-info value under `key` if it is there and is a `T`; null otherwise.
  template <class T>
  const T* value(const std::string& key) const {
    const auto it = userInfo.find(key);
    return it == userInfo.end() ? nullptr : std::any_cast<T>(&it->second);
  }
};

class NotificationCenterCore;

/// Keeps an observer registered; removing it (explicitly, by destruction, or by assigning another token) stops
/// deliveries. Move-only.
class [[nodiscard]] ObserverToken {
public:
  ObserverToken() = default;
  ObserverToken(ObserverToken&& other) noexcept;
  ObserverToken& operator=(ObserverToken&& other) noexcept;
  ObserverToken(const ObserverToken&) = delete;
  ObserverToken& operator=(const ObserverToken&) = delete;
  ~ObserverToken();

  /// Removes the observer; later calls do nothing. Once it returns, a post on this thread no longer reaches it.
  void remove();
  bool isActive() const { return id_ != 0; }

private:
  friend class NotificationCenter;
  ObserverToken(std::weak_ptr<NotificationCenterCore> center, std::uint64_t id) : center_(std::move(center)), id_(id) {}

  std::weak_ptr<NotificationCenterCore> center_;
  std::uint64_t id_ = 0;
};

/// Observers get every matching post synchronously on the posting thread, in the order they were added. A post
/// from several threads at once reaches an observer on each of them. Posting, adding and removing from inside an
/// observer is allowed; an observer added during a post gets later posts only.
class NotificationCenter {
public:
  using Callback = std::function<void(const Notification&)>;

  static NotificationCenter& defaultCenter();

  NotificationCenter();
  ~NotificationCenter();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  /// Observes posts named `name` (every post when empty) about `object` (about anything when null). Only the
  /// object's identity is kept.
  ObserverToken addObserver(std::string name, const NotificationObject& object, Callback callback);
  ObserverToken addObserver(std::string name, Callback callback) {
    return addObserver(std::move(name), {}, std::move(callback));
  }

  void post(const Notification& notification);
  void post(std::string name, NotificationObject object = {}, UserInfo userInfo = {}) {
    post(Notification{std::move(name), std::move(object), std::move(userInfo)});
  }

  void removeObserver(ObserverToken& token) { token.remove(); }

private:
  std::shared_ptr<NotificationCenterCore> core_;
};

} // namespace foundation
