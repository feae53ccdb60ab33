#include "platform/foundation/Bundle.h"

#include "platform/foundation/FileManager.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace foundation {

namespace fs = std::filesystem;

namespace {

fs::path executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

// The repository: given by the build, since __FILE__ is relative to the build folder when that sits inside the
// repository (so it would only be right from the build folder itself).
fs::path sourceRoot() {
  return fs::path(DUDUV_SOURCE_ROOT);
}

JSONValue::Object loadInfo() {
  JSONValue::Object info{{"CFBundleShortVersionString", JSONValue("1.0")}, {"CFBundleVersion", JSONValue("1")}};
  fs::path file;
  if (const char* env = std::getenv("DUDUV_BUNDLE"); env && *env) {
    file = env;
  } else {
    file = executableFolder() / "Info.json";
  }
  auto bytes = FileManager::defaultManager().contents(file);
  if (!bytes) {
    return info;
  }
  auto parsed = JSONValue::parse(bytes->stringView());
  if (!parsed || !parsed->objectValue()) {
    std::fprintf(stderr, "Bundle: %s is not a JSON object (%s); using built-in defaults\n", file.c_str(),
                 parsed ? "another JSON kind" : parsed.error().message.c_str());
    return info;
  }
  for (auto& [key, value] : *parsed->objectValue()) {
    info.insert_or_assign(key, value);
  }
  return info;
}

std::mutex mainMutex;
std::unique_ptr<Bundle> mainBundle;
std::unique_ptr<Bundle> retired; // the previous main bundle stays alive: references to it may be held

} // namespace

const Bundle& Bundle::main() {
  std::lock_guard lock(mainMutex);
  if (!mainBundle) {
    mainBundle.reset(new Bundle(executableFolder(), loadInfo()));
  }
  return *mainBundle;
}

void Bundle::resetMainForTesting() {
  std::lock_guard lock(mainMutex);
  retired = std::move(mainBundle);
}

std::optional<Bundle> Bundle::module(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") {
    return std::nullopt;
  }
  std::vector<fs::path> candidates;
  if (const char* env = std::getenv("DUDUV_RESOURCES"); env && *env) {
    candidates.push_back(fs::path(env) / name);
  }
  candidates.push_back(executableFolder() / "resources" / name);
  candidates.push_back(sourceRoot() / name / "assets");
  for (const auto& folder : candidates) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
      return Bundle(folder, {});
    }
  }
  return std::nullopt;
}

std::optional<JSONValue> Bundle::objectForInfoDictionaryKey(std::string_view key) const {
  if (auto it = info_.find(key); it != info_.end()) {
    return it->second;
  }
  return std::nullopt;
}

std::optional<fs::path> Bundle::pathForResource(std::string_view name, std::string_view ext) const {
  std::string file(name);
  if (!ext.empty()) {
    file += ".";
    file += ext;
  }
  const fs::path p = resourcePath_ / file;
  std::error_code ec;
  if (file.find("..") != std::string::npos || !fs::exists(p, ec)) {
    return std::nullopt;
  }
  return p;
}

} // namespace foundation
