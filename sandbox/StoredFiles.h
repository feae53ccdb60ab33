// Files served as stored: a fixed list of names, each read once from one folder. A request names a file of the
// list; nothing a client sends ever becomes part of a file path.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace sandbox {

struct StoredFile {
  std::string contentType;
  std::string bytes;
};

class StoredFiles {
public:
  struct Entry {
    std::string_view name;
    std::string_view contentType;
  };

  /// Reads each listed file present in `folder`; one that is missing is not served.
  StoredFiles(const std::filesystem::path& folder, std::span<const Entry> entries);

  /// The file of a listed name; none for any other text (a path, "..", a name not listed).
  const StoredFile* find(std::string_view name) const;

private:
  std::map<std::string, StoredFile, std::less<>> files_;
};

} // namespace sandbox
