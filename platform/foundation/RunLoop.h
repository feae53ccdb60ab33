// The main run loop: the one thread where UI code and main-queue work run.
#pragma once

#include "platform/foundation/Clock.h"

#include <functional>
#include <memory>

namespace foundation {

/// True on the process's main thread (the thread that ran static initialisation, i.e. `main`).
bool isMainThread();

class RunLoop {
public:
  static RunLoop& main();

  /// Enqueues work to run on the main thread in a later turn. Thread-safe; order of calls is kept.
  void perform(std::function<void()> work);

  /// Runs queued work on the calling (main) thread until the queue is empty, including work queued by
  /// that work. Returns how many items ran. Re-entrant calls from inside a task run nothing and return 0.
  std::size_t drain();

  /// Runs one queued item if there is one.
  bool runOnce();

  /// Blocks the main thread running work until `stop()` is called (from any thread).
  void run();
  void stop();

  /// Runs work as it arrives until `done()` is true or `timeout` of real time passes; returns `done()`.
  /// For tests that wait on real threads or sockets: it waits on a condition, it never sleeps blindly.
  bool runUntil(const std::function<bool()>& done, Nanos timeout = std::chrono::seconds(10));

  /// Number of items waiting.
  std::size_t pendingCount() const;

private:
  RunLoop();
  struct State;
  std::unique_ptr<State> state_;
};

} // namespace foundation
