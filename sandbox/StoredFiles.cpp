#include "sandbox/StoredFiles.h"

#include <fstream>
#include <iterator>

namespace sandbox {

StoredFiles::StoredFiles(const std::filesystem::path& folder, std::span<const Entry> entries) {
  for (const Entry& entry : entries) {
    std::ifstream in(folder / entry.name, std::ios::binary);
    if (!in) {
      continue;
    }
    files_.emplace(std::string(entry.name),
                   StoredFile{std::string(entry.contentType),
                              std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
}

const StoredFile* StoredFiles::find(std::string_view name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? nullptr : &found->second;
}

} // namespace sandbox
