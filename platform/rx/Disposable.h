// Disposables: handles that end a subscription or release a resource. All are safe to dispose from any thread,
// and disposing twice does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace rx {

class DisposeBag;

namespace detail {
class DisposableBase {
public:
  virtual ~DisposableBase() = default;
  virtual void dispose() = 0;
  virtual bool isDisposed() const = 0;
};
} // namespace detail

/// A shared handle; copies refer to the same subscription. A default-constructed one does nothing.
class Disposable {
public:
  Disposable() = default;
  explicit Disposable(std::shared_ptr<detail::DisposableBase> impl) : impl_(std::move(impl)) {}

  /// Runs `action` on the first `dispose()`, never again.
  static Disposable create(std::function<void()> action);
  static Disposable empty() { return Disposable(); }

  void dispose() const {
    if (impl_)
      impl_->dispose();
  }
  bool isDisposed() const;
  /// Hands the subscription to `bag`, which disposes it when the bag goes away.
  void disposed(DisposeBag& bag) const;

private:
  std::shared_ptr<detail::DisposableBase> impl_;
};

/// Disposes everything it holds when destroyed. Assigning a new bag disposes the old contents.
class DisposeBag {
public:
  DisposeBag();
  ~DisposeBag();
  DisposeBag(const DisposeBag&) = delete;
  DisposeBag& operator=(const DisposeBag&) = delete;
  DisposeBag(DisposeBag&& other) noexcept;
  DisposeBag& operator=(DisposeBag&& other) noexcept;

  /// Adds a disposable; once the bag has been disposed of, the disposable is disposed at once.
  void insert(const Disposable& disposable);

private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A group disposed together. Disposables added after disposal are disposed at once.
class CompositeDisposable {
public:
  using Key = std::uint64_t;
  CompositeDisposable();

  /// Returns a key for `remove`, or nothing useful (0) when already disposed.
  Key insert(const Disposable& disposable) const;
  /// Removes and disposes the entry with `key`.
  void remove(Key key) const;
  std::size_t count() const;
  void dispose() const;
  bool isDisposed() const;
  Disposable asDisposable() const;

private:
  struct State;
  std::shared_ptr<State> state_;
};

/// Holds one disposable at a time: setting a new one disposes the previous one. After disposal every disposable
/// set is disposed at once, which also makes it the place to put a subscription whose source may finish
/// before `subscribe` returns.
class SerialDisposable {
public:
  SerialDisposable();

  void setDisposable(const Disposable& disposable) const;
  Disposable disposable() const;
  void dispose() const;
  bool isDisposed() const;
  Disposable asDisposable() const;

private:
  struct State;
  std::shared_ptr<State> state_;
};

} // namespace rx
