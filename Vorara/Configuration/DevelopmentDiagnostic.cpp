#include "Vorara/Configuration/DevelopmentDiagnostic.h"

#include <cstdio>

namespace vorara {

void developmentDiagnostic([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
#endif
}

} // namespace vorara
