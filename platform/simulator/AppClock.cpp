#include "platform/simulator/AppClock.h"

#include <algorithm>
#include <vector>

namespace simulator {

AppClock::AppClock() = default;

AppClock::~AppClock() {
  std::lock_guard lock(mutex_);
  for (auto& [id, task] : tasks_) {
    system_.cancel(task.systemId);
  }
}

foundation::Nanos AppClock::now() const {
  std::lock_guard lock(mutex_);
  return system_.now() + offset_;
}

// Schedules the task on the machine's clock at the machine time its app deadline falls on (lock held).
void AppClock::arm(TaskId id, Task& task) {
  task.systemId = system_.schedule(task.deadline - offset_, [this, id] {
    std::function<void()> fire;
    {
      std::lock_guard lock(mutex_);
      const auto found = tasks_.find(id);
      if (found == tasks_.end()) {
        return;
      }
      fire = std::move(found->second.fire);
      tasks_.erase(found);
    }
    fire();
  });
}

foundation::Clock::TaskId AppClock::schedule(foundation::Nanos deadline, std::function<void()> fire) {
  std::lock_guard lock(mutex_);
  const TaskId id = nextId_++;
  Task& task = tasks_[id];
  task.deadline = deadline;
  task.fire = std::move(fire);
  arm(id, task);
  return id;
}

void AppClock::cancel(TaskId id) {
  std::lock_guard lock(mutex_);
  const auto found = tasks_.find(id);
  if (found != tasks_.end()) {
    system_.cancel(found->second.systemId);
    tasks_.erase(found);
  }
}

void AppClock::advance(foundation::Nanos by) {
  std::lock_guard lock(mutex_);
  offset_ += std::max(by, foundation::Nanos(0));
  // Re-arm in deadline order, so tasks that are now due fire in that order.
  std::vector<std::pair<foundation::Nanos, TaskId>> order;
  for (auto& [id, task] : tasks_) {
    system_.cancel(task.systemId);
    order.emplace_back(task.deadline, id);
  }
  std::sort(order.begin(), order.end());
  for (const auto& [deadline, id] : order) {
    arm(id, tasks_.at(id));
  }
}

foundation::Nanos AppClock::offset() const {
  std::lock_guard lock(mutex_);
  return offset_;
}

} // namespace simulator
