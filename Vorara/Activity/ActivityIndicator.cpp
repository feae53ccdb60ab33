#include "Vorara/Activity/ActivityIndicator.h"

namespace vorara {

ActivityIndicator::ActivityIndicator()
    : _loading(_relay.asDriver().map([](std::int64_t count) { return count > 0; }).distinctUntilChanged()) {}

void ActivityIndicator::increment() {
  std::lock_guard lock(_lock);
  _relay.accept(_relay.value() + 1);
}

void ActivityIndicator::decrement() {
  std::lock_guard lock(_lock);
  _relay.accept(_relay.value() - 1);
}

} // namespace vorara
