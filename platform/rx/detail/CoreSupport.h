// What the core's files share: sinks over plain handlers, function sources and the operators' lock. Internal to
// the files of this folder.
#pragma once

#include "platform/foundation/Mutex.h"
#include "platform/rx/detail/Core.h"

#include <functional>

namespace rx::detail {

using Next = std::function<void(const void*)>;

/// A sink over three handlers; error and completion handlers may be empty.
SinkPtr sink(Next n, ErrorHandler e, CompletedHandler c);
/// Hands next to `n` and passes error and completion on to `o`.
SinkPtr forwarding(const SinkPtr& o, Next n);
/// A source whose subscription runs `f`.
SourcePtr source(std::function<Disposable(const SinkPtr&)> f);

/// The lock of an operator's state. It is held while the operator hands an event downstream, so the events of one
/// subscription never overlap even when its sources emit on several threads (the streams' contract). It is
/// recursive so that a downstream observer may re-enter the same operator on the same thread (feed it, subscribe,
/// dispose). That is safe because delivery never waits for another thread: an observer that needs another thread
/// hands work to a scheduler instead of blocking on it.
using Lock = foundation::LockGuard<foundation::RecursiveMutex>;

/// The closure's callable; null for thunks that need none.
inline const void* target(const ClosurePtr& fn) {
  return fn ? fn->get() : nullptr;
}

} // namespace rx::detail
