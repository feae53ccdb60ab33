#include "platform/foundation/Check.h"

#include <cstdio>
#include <cstdlib>

namespace foundation::detail {

void checkFailed(const char* condition, const char* file, int line, const char* message) {
  std::fprintf(stderr, "check failed: %s at %s:%d%s%s\n", condition, file, line, message ? ": " : "",
               message ? message : "");
  std::fflush(stderr);
  std::abort();
}

} // namespace foundation::detail
