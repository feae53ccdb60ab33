#include "platform/foundation/Locale.h"

#include <unicode/locid.h>

#include <mutex>

namespace foundation {

namespace {
std::mutex currentMutex;
std::optional<Locale> installed;
} // namespace

Locale Locale::current() {
  {
    std::lock_guard lock(currentMutex);
    if (installed) {
      return *installed;
    }
  }
  // ICU derives its default from the environment; "C" and "POSIX" become en_US_POSIX.
  static const Locale detected(icu::Locale::getDefault().getName());
  return detected;
}

void Locale::setCurrent(std::optional<Locale> locale) {
  std::lock_guard lock(currentMutex);
  installed = std::move(locale);
}

} // namespace foundation
