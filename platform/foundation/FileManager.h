// The app's files: fixed folders under the app home, atomic owner-only writes, simple queries.
#pragma once

#include "platform/foundation/Data.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

class FileManager {
public:
  static FileManager& defaultManager();

  /// <app home>/files/tmp, files/Library/Caches and files/Documents; created (owner-only) on first use.
  std::filesystem::path temporaryDirectory() const;
  std::filesystem::path cachesDirectory() const;
  std::filesystem::path documentsDirectory() const;

  bool createDirectory(const std::filesystem::path& path, bool withIntermediateDirectories = true) const;
  bool fileExists(const std::filesystem::path& path) const;
  bool isDirectory(const std::filesystem::path& path) const;
  std::optional<Data> contents(const std::filesystem::path& path) const;
  /// Writes a temporary file beside `path` with owner-only rights, syncs it and renames it over `path`, so
  /// readers see the old or the new contents, never a mix. False (and the old file untouched) on failure.
  bool writeAtomically(const std::filesystem::path& path, const Data& data) const;
  /// Removes a file or a whole folder; false when nothing was there or it could not be removed.
  bool removeItem(const std::filesystem::path& path) const;
  /// Names of the entries, sorted; nothing when the folder cannot be read.
  std::optional<std::vector<std::string>> contentsOfDirectory(const std::filesystem::path& path) const;
};

} // namespace foundation
