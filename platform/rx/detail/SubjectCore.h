// The shared core of every subject: its subscribers, its replay buffer and its end. Internal to the core's files.
#pragma once

#include "platform/foundation/Mutex.h"
#include "platform/rx/detail/Core.h"

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

namespace rx::detail {

class SubjectCore : public std::enable_shared_from_this<SubjectCore> {
public:
  SubjectCore(const TypeOps* ops, std::size_t bufferSize) : ops_(ops), bufferSize_(bufferSize) {}

  void onNext(const void* value) DUDUV_EXCLUDES(emitMutex_, bufferMutex_) {
    foundation::LockGuard emit(emitMutex_);
    if (stopped_)
      return;
    if (bufferSize_ > 0) {
      foundation::LockGuard lock(bufferMutex_);
      if (buffer_.size() == bufferSize_) {
        /// Full: the oldest element's storage takes the newest.
        buffer_[oldest_].assign(ops_, value);
        oldest_ = (oldest_ + 1) % buffer_.size();
      } else {
        buffer_.emplace_back(ops_, value);
      }
    }
    Delivering delivering(*this);
    /// Subscribers added meanwhile (re-entrantly) are not part of this delivery. The list is neither shrunk nor
    /// cleared while a delivery runs, so the entries stay put.
    const std::size_t n = observers_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Entry* entry = observers_[i].get();
      if (entry->active.load(std::memory_order_acquire))
        entry->sink->onNext(value);
    }
  }

  void terminate(std::exception_ptr error) DUDUV_EXCLUDES(emitMutex_, bufferMutex_) {
    foundation::LockGuard emit(emitMutex_);
    if (stopped_)
      return;
    {
      foundation::LockGuard lock(bufferMutex_);
      error_ = error;
    }
    stopped_ = true;
    Delivering delivering(*this);
    const auto entries = observers_;
    for (const auto& entry : entries) {
      if (!entry->active.exchange(false))
        continue;
      activeCount_.fetch_sub(1);
      if (error)
        entry->sink->onError(error);
      else
        entry->sink->onCompleted();
    }
    dirty_ = true;
  }

  Disposable subscribe(const SinkPtr& sink) DUDUV_EXCLUDES(emitMutex_, bufferMutex_) {
    foundation::LockGuard emit(emitMutex_);
    std::vector<Value> replay;
    std::exception_ptr error;
    {
      foundation::LockGuard lock(bufferMutex_);
      replay.reserve(buffer_.size());
      for (std::size_t i = 0; i < buffer_.size(); ++i)
        replay.push_back(buffer_[(oldest_ + i) % buffer_.size()]);
      error = error_;
    }
    std::shared_ptr<Entry> entry;
    if (!stopped_) {
      entry = std::make_shared<Entry>(sink);
      compactIfIdle();
      observers_.push_back(entry);
      activeCount_.fetch_add(1);
    }
    for (const auto& v : replay)
      sink->onNext(v.get());
    if (!entry) {
      if (error)
        sink->onError(error);
      else
        sink->onCompleted();
      return Disposable();
    }
    std::weak_ptr<SubjectCore> weak = shared_from_this();
    return Disposable::create([weak, entry] {
      if (!entry->active.exchange(false))
        return;
      if (auto core = weak.lock())
        core->removed();
    });
  }

  bool hasObservers() const { return activeCount_.load() > 0; }
  bool isStopped() const { return stopped_.load(); }
  std::exception_ptr error() const DUDUV_EXCLUDES(bufferMutex_) {
    foundation::LockGuard lock(bufferMutex_);
    return error_;
  }
  Value latest() const DUDUV_EXCLUDES(bufferMutex_) {
    foundation::LockGuard lock(bufferMutex_);
    return buffer_.empty() ? Value() : buffer_[(oldest_ + buffer_.size() - 1) % buffer_.size()];
  }

private:
  struct Entry {
    explicit Entry(SinkPtr s) : sink(std::move(s)) {}
    std::atomic<bool> active{true};
    SinkPtr sink;
  };

  /// Marks a delivery in progress; the last one out drops disposed entries.
  struct Delivering {
    explicit Delivering(SubjectCore& c) DUDUV_REQUIRES(c.emitMutex_) : core(c) { ++core.delivering_; }
    /// Runs where the constructor did, with the delivery's lock still held.
    ~Delivering() DUDUV_NO_THREAD_SAFETY_ANALYSIS {
      --core.delivering_;
      core.compactIfIdle();
    }
    SubjectCore& core;
  };

  /// A disposed entry stops receiving at once (its flag); it leaves the list now if no delivery is running, or
  /// when the running one ends. Disposal never waits for a delivery on another thread.
  void removed() DUDUV_EXCLUDES(emitMutex_) {
    activeCount_.fetch_sub(1);
    dirty_ = true;
    if (emitMutex_.try_lock()) {
      compactIfIdle();
      emitMutex_.unlock();
    }
  }

  void compactIfIdle() DUDUV_REQUIRES(emitMutex_) {
    if (delivering_ > 0 || !dirty_.load(std::memory_order_relaxed) || !dirty_.exchange(false))
      return;
    std::erase_if(observers_, [](const std::shared_ptr<Entry>& e) { return !e->active.load(); });
  }

  const TypeOps* ops_;
  /// Held while an event is delivered to the subscribers: emissions from several threads go one at a time, so no
  /// subscriber sees two events at once; recursive so that a subscriber may feed or subscribe to the same subject
  /// from inside its callback. Safe to hold across the callbacks because a subscriber never waits there for
  /// another thread (work for another thread goes through a scheduler), and a disposal from another thread does
  /// not wait for it (`removed`). Guards the list and the delivery count.
  foundation::RecursiveMutex emitMutex_;
  std::vector<std::shared_ptr<Entry>> observers_ DUDUV_GUARDED_BY(emitMutex_);
  int delivering_ DUDUV_GUARDED_BY(emitMutex_) = 0;
  std::atomic<bool> stopped_{false};
  std::atomic<bool> dirty_{false};
  std::atomic<std::size_t> activeCount_{0};
  /// Guards the replay buffer and the error, which other threads read (value()) without waiting for deliveries.
  mutable foundation::Mutex bufferMutex_;
  /// A ring of at most bufferSize_ elements (no storage until the first one), oldest at `oldest_`.
  std::vector<Value> buffer_ DUDUV_GUARDED_BY(bufferMutex_);
  std::size_t oldest_ DUDUV_GUARDED_BY(bufferMutex_) = 0;
  const std::size_t bufferSize_;
  std::exception_ptr error_ DUDUV_GUARDED_BY(bufferMutex_);
};

} // namespace rx::detail
