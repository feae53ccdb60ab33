#include "platform/rx/Disposable.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace rx {

namespace {

class AnonymousDisposable final : public detail::DisposableBase {
public:
  explicit AnonymousDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void dispose() override {
    if (disposed_.exchange(true))
      return;
    // Only the first caller gets here, so the action can be moved out without a lock.
    auto action = std::move(action_);
    action_ = nullptr;
    if (action)
      action();
  }
  bool isDisposed() const override { return disposed_.load(); }

private:
  std::atomic<bool> disposed_{false};
  std::function<void()> action_;
};

} // namespace

Disposable Disposable::create(std::function<void()> action) {
  return Disposable(std::make_shared<AnonymousDisposable>(std::move(action)));
}

bool Disposable::isDisposed() const {
  return impl_ ? impl_->isDisposed() : false;
}

void Disposable::disposed(DisposeBag& bag) const {
  bag.insert(*this);
}

// --- DisposeBag

struct DisposeBag::State {
  std::mutex mutex;
  std::vector<Disposable> items;
  bool disposed = false;

  void disposeAll() {
    std::vector<Disposable> items;
    {
      std::lock_guard lock(mutex);
      disposed = true;
      items.swap(this->items);
    }
    for (auto& d : items)
      d.dispose();
  }
};

DisposeBag::DisposeBag() : state_(std::make_unique<State>()) {}
DisposeBag::~DisposeBag() {
  if (state_)
    state_->disposeAll();
}
DisposeBag::DisposeBag(DisposeBag&& other) noexcept : state_(std::move(other.state_)) {
  other.state_ = std::make_unique<State>();
}
DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
  if (this != &other) {
    auto old = std::move(state_);
    state_ = std::move(other.state_);
    other.state_ = std::make_unique<State>();
    if (old)
      old->disposeAll();
  }
  return *this;
}

void DisposeBag::insert(const Disposable& disposable) {
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->disposed) {
      state_->items.push_back(disposable);
      return;
    }
  }
  disposable.dispose();
}

// --- CompositeDisposable

struct CompositeDisposable::State final : detail::DisposableBase {
  mutable std::mutex mutex;
  std::map<Key, Disposable> items; // ordered by key: disposed in insertion order
  Key nextKey = 1;
  std::atomic<bool> disposed{false};

  void dispose() override {
    std::map<Key, Disposable> taken;
    {
      std::lock_guard lock(mutex);
      if (disposed.exchange(true))
        return;
      taken.swap(items);
    }
    for (auto& [key, d] : taken)
      d.dispose();
  }
  bool isDisposed() const override { return disposed.load(); }
};

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<State>()) {}

CompositeDisposable::Key CompositeDisposable::insert(const Disposable& disposable) const {
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->disposed) {
      Key key = state_->nextKey++;
      state_->items.emplace(key, disposable);
      return key;
    }
  }
  disposable.dispose();
  return 0;
}

void CompositeDisposable::remove(Key key) const {
  Disposable taken;
  {
    std::lock_guard lock(state_->mutex);
    auto it = state_->items.find(key);
    if (it == state_->items.end())
      return;
    taken = it->second;
    state_->items.erase(it);
  }
  taken.dispose();
}

std::size_t CompositeDisposable::count() const {
  std::lock_guard lock(state_->mutex);
  return state_->items.size();
}
void CompositeDisposable::dispose() const {
  state_->dispose();
}
bool CompositeDisposable::isDisposed() const {
  return state_->isDisposed();
}
Disposable CompositeDisposable::asDisposable() const {
  return Disposable(state_);
}

// --- SerialDisposable

struct SerialDisposable::State final : detail::DisposableBase {
  mutable std::mutex mutex;
  Disposable current;
  std::atomic<bool> disposed{false};

  void dispose() override {
    Disposable taken;
    {
      std::lock_guard lock(mutex);
      if (disposed.exchange(true))
        return;
      taken = std::move(current);
      current = Disposable();
    }
    taken.dispose();
  }
  bool isDisposed() const override { return disposed.load(); }
};

SerialDisposable::SerialDisposable() : state_(std::make_shared<State>()) {}

void SerialDisposable::setDisposable(const Disposable& disposable) const {
  Disposable previous;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->disposed) {
      previous = std::move(state_->current);
      state_->current = disposable;
    } else {
      previous = disposable;
    }
  }
  previous.dispose();
}

Disposable SerialDisposable::disposable() const {
  std::lock_guard lock(state_->mutex);
  return state_->current;
}
void SerialDisposable::dispose() const {
  state_->dispose();
}
bool SerialDisposable::isDisposed() const {
  return state_->isDisposed();
}
Disposable SerialDisposable::asDisposable() const {
  return Disposable(state_);
}

} // namespace rx
