// Dispatch queues: the main queue (the main run loop), and serial or concurrent background queues on real threads.
#pragma once

#include "platform/foundation/Clock.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace foundation {

enum class QoS { userInteractive, userInitiated, defaultQoS, utility, background };

/// A block that can be cancelled before it runs (`DispatchWorkItem`).
class DispatchWorkItem {
public:
  explicit DispatchWorkItem(std::function<void()> block);
  void perform();
  void cancel() { cancelled_ = true; }
  bool isCancelled() const { return cancelled_; }

private:
  std::function<void()> block_;
  std::atomic<bool> cancelled_{false};
};

class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
  enum class Attributes { serial, concurrent };

  /// The main queue: work runs on the main run loop.
  static const std::shared_ptr<DispatchQueue>& main();
  /// A process-wide concurrent queue per quality of service.
  static const std::shared_ptr<DispatchQueue>& global(QoS qos = QoS::defaultQoS);
  /// A new background queue. Serial queues run one block at a time in order; concurrent queues run blocks in
  /// parallel, except barrier blocks, which wait for running blocks and hold back later ones.
  static std::shared_ptr<DispatchQueue> make(std::string label, Attributes attributes = Attributes::serial,
                                             QoS qos = QoS::defaultQoS);

  virtual ~DispatchQueue();

  void async(std::function<void()> block);
  void async(const std::shared_ptr<DispatchWorkItem>& item);
  /// Runs `block` after `delay` measured on `Clock::current()`.
  void asyncAfter(Nanos delay, std::function<void()> block);
  void asyncAfter(TimeInterval seconds, std::function<void()> block) { asyncAfter(toNanos(seconds), std::move(block)); }
  void asyncAfter(Nanos delay, const std::shared_ptr<DispatchWorkItem>& item);
  void asyncAfter(TimeInterval seconds, const std::shared_ptr<DispatchWorkItem>& item) {
    asyncAfter(toNanos(seconds), item);
  }
  /// Barrier block on a concurrent queue; a plain `async` on a serial queue.
  void asyncBarrier(std::function<void()> block);
  /// Runs `block` on the queue and waits for it. On the main queue from the main thread it runs inline.
  void sync(const std::function<void()>& block);
  void syncBarrier(const std::function<void()>& block);

  const std::string& label() const { return label_; }
  Attributes attributes() const { return attributes_; }
  QoS qos() const { return qos_; }
  bool isMain() const;
  /// True while the calling thread is running a block of this queue (always true for the main queue on the main
  /// thread).
  bool isCurrent() const;

protected:
  DispatchQueue(std::string label, Attributes attributes, QoS qos);

private:
  struct State;
  std::string label_;
  Attributes attributes_;
  QoS qos_;
  std::shared_ptr<State> state_;
  friend struct DispatchQueueAccess;
};

} // namespace foundation
