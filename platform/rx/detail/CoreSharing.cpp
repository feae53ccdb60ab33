// One upstream subscription shared by every subscriber, through a subject, with optional replay.
#include "platform/rx/detail/Core.h"

#include "platform/rx/detail/CoreSupport.h"
#include "platform/rx/detail/SubjectCore.h"

namespace rx::detail {

SourcePtr shareSource(SourcePtr src, const TypeOps* ops, std::size_t replay, SubjectLifetimeScope scope) {
  struct State : std::enable_shared_from_this<State> {
    SourcePtr source;
    const TypeOps* ops = nullptr;
    std::size_t replay = 0;
    SubjectLifetimeScope scope = SubjectLifetimeScope::whileConnected;
    foundation::Mutex mutex;
    std::shared_ptr<SubjectCore> subject;
    SerialDisposable connection;
    bool connected = false;
    std::size_t count = 0;
    std::uint64_t generation = 0;

    // The lock is never held while calling the subject or the source, so deliveries (which hold the subject's
    // lock and may subscribe or dispose here) cannot deadlock against a subscription on another thread.
    Disposable subscribe(const SinkPtr& o) {
      std::shared_ptr<SubjectCore> subj;
      bool connect = false;
      std::uint64_t gen = 0;
      SerialDisposable conn;
      {
        foundation::LockGuard lock(mutex);
        if (!subject)
          subject = makeSubject(ops, replay);
        subj = subject;
        if (!subj->isStopped()) {
          ++count;
          connect = !connected;
          if (connect) {
            connected = true;
            ++generation;
            connection = SerialDisposable();
          }
          // Taken before connecting: a source that ends during subscribe starts a new generation.
          gen = generation;
          conn = connection;
        }
      }
      auto sub = subj->subscribe(o); // before connecting, so it sees what the source sends at once
      if (gen == 0)
        return sub; // forever scope after the source ended: replay and end only
      if (connect) {
        auto self = shared_from_this();
        conn.setDisposable(source->subscribe(sink([subj](const void* v) { subj->onNext(v); },
                                                  [self, subj, gen](std::exception_ptr e) {
                                                    subj->terminate(std::move(e));
                                                    self->ended(gen);
                                                  },
                                                  [self, subj, gen] {
                                                    subj->terminate(nullptr);
                                                    self->ended(gen);
                                                  })));
      }
      std::weak_ptr<State> weak = shared_from_this();
      return Disposable::create([weak, sub, gen] {
        sub.dispose();
        if (auto self = weak.lock())
          self->leave(gen);
      });
    }

    void leave(std::uint64_t gen) {
      SerialDisposable toDispose;
      {
        foundation::LockGuard lock(mutex);
        if (gen != generation || !connected || --count > 0)
          return;
        toDispose = disconnect();
      }
      toDispose.dispose();
    }

    void ended(std::uint64_t gen) {
      SerialDisposable toDispose;
      {
        foundation::LockGuard lock(mutex);
        if (gen != generation || !connected)
          return;
        toDispose = disconnect();
      }
      toDispose.dispose();
    }

    SerialDisposable disconnect() {
      connected = false;
      count = 0;
      ++generation;
      if (scope == SubjectLifetimeScope::whileConnected)
        subject.reset();
      return connection;
    }
  };
  auto state = std::make_shared<State>();
  state->source = std::move(src);
  state->ops = ops;
  state->replay = replay;
  state->scope = scope;
  return source([state](const SinkPtr& o) { return state->subscribe(o); });
}

} // namespace rx::detail
