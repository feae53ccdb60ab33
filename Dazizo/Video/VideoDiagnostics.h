// Faults a developer must see while the video player carries on: printed in debug builds and kept for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dazizo::video_diagnostics {

/// Prints the message (debug builds) and keeps it; the caller goes on as if nothing happened.
void report(std::string_view message);
/// The messages reported since the last call, oldest first.
std::vector<std::string> take();

} // namespace dazizo::video_diagnostics
