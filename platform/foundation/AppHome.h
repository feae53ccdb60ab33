// The one folder that holds everything the app stores.
#pragma once

#include <filesystem>

namespace foundation {

/// `$DUDUV_HOME` when set, else `$XDG_DATA_HOME/duduv-stocks`, else `~/.local/share/duduv-stocks`.
/// Created with owner-only rights on first use. Read from the environment on every call, so a test can
/// point it somewhere else.
std::filesystem::path appHome();

} // namespace foundation
