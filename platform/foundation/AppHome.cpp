#include "platform/foundation/AppHome.h"

#include <cstdlib>
#include <system_error>

namespace foundation {

std::filesystem::path appHome() {
  namespace fs = std::filesystem;
  fs::path home;
  if (const char* explicitHome = std::getenv("DUDUV_HOME"); explicitHome && *explicitHome) {
    home = explicitHome;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    home = fs::path(xdg) / "duduv-stocks";
  } else if (const char* user = std::getenv("HOME"); user && *user) {
    home = fs::path(user) / ".local" / "share" / "duduv-stocks";
  } else {
    home = fs::temp_directory_path() / "duduv-stocks";
  }
  std::error_code ec;
  if (!fs::exists(home, ec)) {
    fs::create_directories(home, ec);
    fs::permissions(home, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  return home;
}

} // namespace foundation
