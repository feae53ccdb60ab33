#pragma once

// Debug-build checks of rules the compiler cannot see (which thread a call runs on, invariants a caller must
// keep). Active wherever NDEBUG is not defined, which includes every test build; optimised builds compile them
// away. A failed check prints the condition and where it failed, then aborts.

#include "platform/foundation/RunLoop.h"

namespace foundation::detail {
[[noreturn]] void checkFailed(const char* condition, const char* file, int line, const char* message);
} // namespace foundation::detail

#ifndef NDEBUG
/// Aborts with the condition's text and position when `condition` is false (debug builds only).
#define DUDUV_DCHECK(condition)                                                                                        \
  ((condition) ? static_cast<void>(0) : ::foundation::detail::checkFailed(#condition, __FILE__, __LINE__, nullptr))
/// Aborts unless called on the main thread (debug builds only).
#define DUDUV_DCHECK_MAIN_THREAD()                                                                                     \
  (::foundation::isMainThread()                                                                                        \
       ? static_cast<void>(0)                                                                                          \
       : ::foundation::detail::checkFailed("isMainThread()", __FILE__, __LINE__,                                       \
                                           "main-thread-only code called off the main thread"))
#else
#define DUDUV_DCHECK(condition) static_cast<void>(0)
#define DUDUV_DCHECK_MAIN_THREAD() static_cast<void>(0)
#endif
