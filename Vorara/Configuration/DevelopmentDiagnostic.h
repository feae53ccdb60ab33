// Configuration faults a developer must see (a missing Info.plist entry, a missing packaged image): written to
// standard error in development builds, silent in release builds. The caller then goes on.
#pragma once

#include <string_view>

namespace vorara {

void developmentDiagnostic(std::string_view message);

} // namespace vorara
