// Small cached lists of the equity module, one JSON file per list in the app's caches folder. A missing file reads as
// no list. Names are fixed constants of the module: anything that is not a plain file name (a separator, "." or "..",
// empty) is refused, so no caller can reach outside the caches folder.
#pragma once

#include "platform/foundation/FileManager.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace razeve {

/// The names of the cached lists.
struct FilenameConstants {
  static constexpr std::string_view recentlyViewedStocks = "RecentlyViewedStocks";
};

class FileStorageManager {
public:
  /// Encodes `object` as JSON and writes it atomically under `fileName`, replacing any earlier file. False when the
  /// name is refused or encoding fails (both silently), or when the write fails (logged).
  template <class T>
  static bool saveDataAsFileUsing(const T& object, std::string_view fileName) {
    const auto path = filePath(fileName);
    if (!path) {
      return false;
    }
    const auto json = foundation::JSONEncoder::encode(object);
    if (!json) {
      return false;
    }
    return writeFile(*path, *json);
  }

  /// The list saved under `filename`; nothing when it cannot be read (silently) or does not decode as `T` (logged).
  template <class T>
  static std::optional<T> fetchDataFromFileUsing(std::string_view filename) {
    const auto contents = readFile(filename);
    if (!contents) {
      return std::nullopt;
    }
    auto decoded = foundation::JSONDecoder::decode<T>(*contents);
    if (!decoded) {
      logFailure(decoded.error().message);
      return std::nullopt;
    }
    return std::move(*decoded);
  }

  static bool doesFileExist(std::string_view filename);
  /// True once the file is gone; false (logged "could not remove file: …") when it was missing or stays.
  static bool removeFileUsing(std::string_view filename);

private:
  static std::optional<std::filesystem::path> filePath(std::string_view fileName);
  static bool writeFile(const std::filesystem::path& path, const std::string& json);
  static std::optional<foundation::Data> readFile(std::string_view filename);
  static void logFailure(std::string_view description);
};

} // namespace razeve
