#include "Vorara/Activity/ActivityIndicator.h"

namespace vorara {

ActivityIndicator::ActivityIndicator()
    : loading_(relay_.asDriver().map([](std::int64_t count) { return count > 0; }).distinctUntilChanged()) {}

void ActivityIndicator::increment() {
  std::lock_guard lock(lock_);
  relay_.accept(relay_.value() + 1);
}

void ActivityIndicator::decrement() {
  std::lock_guard lock(lock_);
  relay_.accept(relay_.value() - 1);
}

} // namespace vorara
