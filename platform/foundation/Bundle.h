// The main bundle's info dictionary and module resource folders.
//
// Info dictionary: the JSON object in the file named by $DUDUV_BUNDLE, else <executable folder>/Info.json,
// laid over built-in defaults ("CFBundleShortVersionString" "1.0", "CFBundleVersion" "1"). A missing file
// leaves the defaults; a damaged one is reported on stderr and leaves the defaults.
// Module resources: Bundle::module(name) finds the first existing folder of $DUDUV_RESOURCES/<name>,
// <executable folder>/resources/<name> and, in a source checkout, <repository>/<name>/assets.
#pragma once

#include "platform/foundation/JSONValue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class Bundle {
public:
  static const Bundle& main();
  /// Re-reads the main bundle on next use (tests point $DUDUV_BUNDLE elsewhere first).
  static void resetMainForTesting();
  static std::optional<Bundle> module(std::string_view name);

  const JSONValue::Object& infoDictionary() const { return info_; }
  std::optional<JSONValue> objectForInfoDictionaryKey(std::string_view key) const;
  /// Folder of the bundle's resources (the executable's folder for the main bundle).
  const std::filesystem::path& resourcePath() const { return resourcePath_; }
  /// <resources>/<name>.<ext> (or <name> when ext is empty) if it exists.
  std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view ext = {}) const;

private:
  Bundle(std::filesystem::path resources, JSONValue::Object info)
      : resourcePath_(std::move(resources)), info_(std::move(info)) {}
  std::filesystem::path resourcePath_;
  JSONValue::Object info_;
};

} // namespace foundation
