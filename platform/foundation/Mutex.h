#pragma once

// The standard locks with clang's thread-safety annotations, and their guards, so members can be marked
// `DUDUV_GUARDED_BY(mutex_)` and the thread-safety build checks every access. Same cost as the standard types.

#include "platform/foundation/ThreadAnnotations.h"

#include <mutex>
#include <shared_mutex>

namespace foundation {

/// `std::mutex`, annotated.
class DUDUV_CAPABILITY("mutex") Mutex {
public:
  void lock() DUDUV_ACQUIRE() { mutex_.lock(); }
  void unlock() DUDUV_RELEASE() { mutex_.unlock(); }

private:
  std::mutex mutex_;
};

/// `std::recursive_mutex`, annotated. The analysis sees each scope on its own, so nested locking is fine.
class DUDUV_CAPABILITY("mutex") RecursiveMutex {
public:
  void lock() DUDUV_ACQUIRE() { mutex_.lock(); }
  bool try_lock() DUDUV_TRY_ACQUIRE(true) { return mutex_.try_lock(); }
  void unlock() DUDUV_RELEASE() { mutex_.unlock(); }

private:
  std::recursive_mutex mutex_;
};

/// `std::shared_mutex`, annotated: readers side by side, one writer.
class DUDUV_CAPABILITY("mutex") SharedMutex {
public:
  void lock() DUDUV_ACQUIRE() { mutex_.lock(); }
  void unlock() DUDUV_RELEASE() { mutex_.unlock(); }
  void lock_shared() DUDUV_ACQUIRE_SHARED() { mutex_.lock_shared(); }
  void unlock_shared() DUDUV_RELEASE_SHARED() { mutex_.unlock_shared(); }

private:
  std::shared_mutex mutex_;
};

/// Holds `Mutex` or `RecursiveMutex` exclusively for its lifetime (a `std::lock_guard`).
template <class Lockable>
class DUDUV_SCOPED_CAPABILITY LockGuard {
public:
  explicit LockGuard(Lockable& mutex) DUDUV_ACQUIRE(mutex) : mutex_(mutex) { mutex_.lock(); }
  ~LockGuard() DUDUV_RELEASE() { mutex_.unlock(); }
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

private:
  Lockable& mutex_;
};

/// Holds a `SharedMutex` shared (for reading) for its lifetime.
class DUDUV_SCOPED_CAPABILITY SharedLock {
public:
  explicit SharedLock(SharedMutex& mutex) DUDUV_ACQUIRE_SHARED(mutex) : mutex_(mutex) { mutex_.lock_shared(); }
  ~SharedLock() DUDUV_RELEASE() { mutex_.unlock_shared(); }
  SharedLock(const SharedLock&) = delete;
  SharedLock& operator=(const SharedLock&) = delete;

private:
  SharedMutex& mutex_;
};

template <class Lockable>
LockGuard(Lockable&) -> LockGuard<Lockable>;

} // namespace foundation
