#include "platform/foundation/NotificationCenter.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace foundation {

class NotificationCenterCore {
public:
  std::uint64_t add(std::string name, const void* object, NotificationCenter::Callback callback) {
    auto record = std::make_shared<Record>();
    record->name = std::move(name);
    record->object = object;
    record->callback = std::move(callback);
    std::lock_guard lock(mutex_);
    record->id = nextId_++;
    records_.push_back(record);
    return record->id;
  }

  void remove(std::uint64_t id) {
    std::shared_ptr<Record> removed; // its callback may own anything: let it go after unlocking
    std::lock_guard lock(mutex_);
    for (auto it = records_.begin(); it != records_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->active = false;
        removed = std::move(*it);
        records_.erase(it);
        break;
      }
    }
  }

  void post(const Notification& notification) {
    // Delivery works on a copy taken under the lock, so observers may post, add and remove freely.
    std::vector<std::shared_ptr<Record>> matching;
    {
      std::lock_guard lock(mutex_);
      for (const auto& record : records_) {
        if ((record->name.empty() || record->name == notification.name) &&
            (record->object == nullptr || record->object == notification.object.identity())) {
          matching.push_back(record);
        }
      }
    }
    for (const auto& record : matching) {
      if (record->active.load(std::memory_order_acquire)) { // removed by an earlier observer of this post
        record->callback(notification);
      }
    }
  }

private:
  struct Record {
    std::uint64_t id = 0;
    std::string name;
    const void* object = nullptr;
    NotificationCenter::Callback callback;
    std::atomic<bool> active{true};
  };

  std::mutex mutex_;
  std::vector<std::shared_ptr<Record>> records_;
  std::uint64_t nextId_ = 1;
};

ObserverToken::ObserverToken(ObserverToken&& other) noexcept
    : center_(std::move(other.center_)), id_(std::exchange(other.id_, 0)) {}

ObserverToken& ObserverToken::operator=(ObserverToken&& other) noexcept {
  if (this != &other) {
    remove();
    center_ = std::move(other.center_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

ObserverToken::~ObserverToken() {
  remove();
}

void ObserverToken::remove() {
  if (id_ == 0) {
    return;
  }
  if (auto center = center_.lock()) {
    center->remove(id_);
  }
  center_.reset();
  id_ = 0;
}

NotificationCenter& NotificationCenter::defaultCenter() {
  static auto* center = new NotificationCenter; // never destroyed: tokens may be released during static destruction
  return *center;
}

NotificationCenter::NotificationCenter() : core_(std::make_shared<NotificationCenterCore>()) {}

NotificationCenter::~NotificationCenter() = default;

ObserverToken NotificationCenter::addObserver(std::string name, const NotificationObject& object, Callback callback) {
  const auto id = core_->add(std::move(name), object.identity(), std::move(callback));
  return ObserverToken(core_, id);
}

void NotificationCenter::post(const Notification& notification) {
  core_->post(notification);
}

} // namespace foundation
