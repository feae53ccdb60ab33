// The media files the static host serves: a fixed catalogue of names, each read once from the fixtures' media
// folder. Requests name a file of the catalogue; nothing a client sends ever becomes part of a file path.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace sandbox {

struct MediaFile {
  std::string contentType;
  std::string bytes;
};

class MediaLibrary {
public:
  struct Entry {
    std::string_view name;
    std::string_view contentType;
  };

  /// Every name served, with its content type.
  static std::span<const Entry> catalogue();

  /// Reads each catalogue file present in `folder`; one that is missing is not served.
  explicit MediaLibrary(const std::filesystem::path& folder);

  /// The file of a catalogue name; none for any other text (a path, "..", a name not listed).
  const MediaFile* find(std::string_view name) const;

private:
  std::map<std::string, MediaFile, std::less<>> files_;
};

} // namespace sandbox
