#include "platform/foundation/FileManager.h"

#include "platform/foundation/AppHome.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace foundation {

namespace fs = std::filesystem;

namespace {
fs::path ensured(fs::path dir) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) {
    fs::create_directories(dir, ec);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  return dir;
}

bool writeAll(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}
} // namespace

FileManager& FileManager::defaultManager() {
  static FileManager manager;
  return manager;
}

fs::path FileManager::temporaryDirectory() const {
  return ensured(appHome() / "files" / "tmp");
}
fs::path FileManager::cachesDirectory() const {
  return ensured(appHome() / "files" / "Library" / "Caches");
}
fs::path FileManager::documentsDirectory() const {
  return ensured(appHome() / "files" / "Documents");
}

bool FileManager::createDirectory(const fs::path& path, bool withIntermediateDirectories) const {
  std::error_code ec;
  const bool made = withIntermediateDirectories ? fs::create_directories(path, ec) : fs::create_directory(path, ec);
  if (ec) {
    return false;
  }
  if (made) {
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  return fs::is_directory(path, ec);
}

bool FileManager::fileExists(const fs::path& path) const {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool FileManager::isDirectory(const fs::path& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<Data> FileManager::contents(const fs::path& path) const {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return Data(std::move(bytes));
}

bool FileManager::writeAtomically(const fs::path& path, const Data& data) const {
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string name = ".";
  name.append(path.filename().string());
  name.append(".tmp-XXXXXX");
  std::string pattern = (dir / name).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, data.bytes(), data.size()) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!ok || !closed || ::rename(pattern.c_str(), path.c_str()) != 0) {
    ::unlink(pattern.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool FileManager::removeItem(const fs::path& path) const {
  std::error_code ec;
  const auto removed = fs::remove_all(path, ec);
  return !ec && removed > 0;
}

std::optional<std::vector<std::string>> FileManager::contentsOfDirectory(const fs::path& path) const {
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  if (ec) {
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const auto& entry : it) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace foundation
