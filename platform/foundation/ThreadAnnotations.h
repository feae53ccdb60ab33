#pragma once

// Clang's thread-safety annotations: which lock guards which member, which functions need or take which lock.
// Clang checks them with -Wthread-safety (the thread-safety build of scripts/test); other compilers see nothing.

#if defined(__clang__)
#define DUDUV_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define DUDUV_THREAD_ANNOTATION(x)
#endif

/// A type that is a lock.
#define DUDUV_CAPABILITY(name) DUDUV_THREAD_ANNOTATION(capability(name))
/// A type whose lifetime holds a lock (a guard).
#define DUDUV_SCOPED_CAPABILITY DUDUV_THREAD_ANNOTATION(scoped_lockable)
/// The member is read and written only with `lock` held.
#define DUDUV_GUARDED_BY(lock) DUDUV_THREAD_ANNOTATION(guarded_by(lock))
/// What the pointer points to is read and written only with `lock` held.
#define DUDUV_PT_GUARDED_BY(lock) DUDUV_THREAD_ANNOTATION(pt_guarded_by(lock))
/// Callers hold the lock(s), exclusively.
#define DUDUV_REQUIRES(...) DUDUV_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
/// Callers hold the lock(s), at least shared.
#define DUDUV_REQUIRES_SHARED(...) DUDUV_THREAD_ANNOTATION(requires_shared_capability(__VA_ARGS__))
/// Callers do not hold the lock(s): the function takes them itself.
#define DUDUV_EXCLUDES(...) DUDUV_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
/// The function takes the lock(s) and returns holding them.
#define DUDUV_ACQUIRE(...) DUDUV_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define DUDUV_ACQUIRE_SHARED(...) DUDUV_THREAD_ANNOTATION(acquire_shared_capability(__VA_ARGS__))
/// The function takes the lock(s) when it returns the given value.
#define DUDUV_TRY_ACQUIRE(...) DUDUV_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
/// The function releases the lock(s) it was called with.
#define DUDUV_RELEASE(...) DUDUV_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define DUDUV_RELEASE_SHARED(...) DUDUV_THREAD_ANNOTATION(release_shared_capability(__VA_ARGS__))
#define DUDUV_RELEASE_GENERIC(...) DUDUV_THREAD_ANNOTATION(release_generic_capability(__VA_ARGS__))
/// The function returns a reference to the lock.
#define DUDUV_RETURN_CAPABILITY(x) DUDUV_THREAD_ANNOTATION(lock_returned(x))
/// Left out of the analysis; each use says why it is safe.
#define DUDUV_NO_THREAD_SAFETY_ANALYSIS DUDUV_THREAD_ANNOTATION(no_thread_safety_analysis)
