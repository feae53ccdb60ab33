#include "platform/device/DeviceIdentifiers.h"

#include "platform/foundation/AppHome.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace device {
namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "device-identifiers";
constexpr std::string_view vendorKey = "identifierForVendor";
constexpr std::string_view advertisingKey = "advertisingIdentifier";

std::string randomUUID() {
  std::random_device device;
  std::array<unsigned char, 16> bytes{};
  for (auto& byte : bytes) {
    byte = static_cast<unsigned char>(device() & 0xFF);
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      text += '-';
    }
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 0x0F];
  }
  return text;
}

/// Write, fsync, rename: a crash leaves either the old file or the new one.
bool writeAtomically(const fs::path& path, const std::string& contents) {
  const fs::path temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    return false;
  }
  std::size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n <= 0) {
      ::close(fd);
      ::unlink(temporary.c_str());
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

struct StoredIdentifiers {
  std::string vendor;
  std::string advertising;
};

/// The file is two lines, "<key> <uuid>". Anything else counts as damaged.
std::optional<StoredIdentifiers> parse(std::istream& in) {
  StoredIdentifiers stored;
  std::string key;
  std::string value;
  while (in >> key >> value) {
    if (!isUUIDText(value)) {
      return std::nullopt;
    }
    if (key == vendorKey) {
      stored.vendor = value;
    } else if (key == advertisingKey) {
      stored.advertising = value;
    } else {
      return std::nullopt;
    }
  }
  if (!in.eof() || stored.vendor.empty() || stored.advertising.empty()) {
    return std::nullopt;
  }
  return stored;
}

} // namespace

bool isUUIDText(std::string_view text) {
  if (text.size() != 36) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
      return false;
    }
  }
  return true;
}

DeviceIdentifiers& DeviceIdentifiers::shared() {
  static DeviceIdentifiers instance;
  return instance;
}

void DeviceIdentifiers::loadIfNeeded() {
  const fs::path home = foundation::appHome();
  if (home.string() == loadedHome_) {
    return;
  }
  const fs::path path = home / fileName;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::ifstream in(path);
    if (auto stored = parse(in)) {
      vendor_ = stored->vendor;
      advertising_ = stored->advertising;
      loadedHome_ = home.string();
      return;
    }
    in.close();
    const fs::path aside = path.string() + ".damaged";
    fs::rename(path, aside, ec);
    std::fprintf(stderr, "device: damaged identifier file set aside as %s; new identifiers made\n", aside.c_str());
  }
  vendor_ = randomUUID();
  advertising_ = randomUUID();
  std::ostringstream contents;
  contents << vendorKey << ' ' << vendor_ << '\n' << advertisingKey << ' ' << advertising_ << '\n';
  if (!writeAtomically(path, contents.str())) {
    // Still usable for this run; the next run makes new ones.
    std::fprintf(stderr, "device: could not save identifiers in %s\n", path.c_str());
  }
  loadedHome_ = home.string();
}

std::optional<std::string> DeviceIdentifiers::identifierForVendor() {
  std::lock_guard lock(mutex_);
  if (vendorOverride_) {
    return *vendorOverride_;
  }
  loadIfNeeded();
  return vendor_;
}

std::string DeviceIdentifiers::advertisingIdentifier() {
  std::lock_guard lock(mutex_);
  if (advertisingOverride_) {
    return *advertisingOverride_;
  }
  loadIfNeeded();
  return advertising_;
}

void DeviceIdentifiers::setIdentifierForVendor(std::optional<std::string> identifier) {
  std::lock_guard lock(mutex_);
  vendorOverride_ = std::move(identifier);
}

void DeviceIdentifiers::setAdvertisingIdentifier(std::string identifier) {
  std::lock_guard lock(mutex_);
  advertisingOverride_ = std::move(identifier);
}

void DeviceIdentifiers::reset() {
  std::lock_guard lock(mutex_);
  vendorOverride_.reset();
  advertisingOverride_.reset();
  loadedHome_.clear();
}

} // namespace device
