#include "sandbox/media/MediaLibrary.h"

#include <array>
#include <fstream>
#include <iterator>

namespace sandbox {

namespace {

// The pictures are drawn by tools/media-fixtures; videos.json lists the sample videos the media-playback
// stand-in can play (address, title, duration in seconds, thumbnail).
constexpr std::array<MediaLibrary::Entry, 9> entries{{
    {"icon-square.png", "image/png"},
    {"banner-wide.png", "image/png"},
    {"card-illustration.png", "image/png"},
    {"card-illustration.jpg", "image/jpeg"},
    {"video-thumb-market-basics.png", "image/png"},
    {"video-thumb-first-sip.png", "image/png"},
    {"logo-small.png", "image/png"},
    // Plain text under a picture's name and type: data a client cannot decode.
    {"not-an-image.png", "image/png"},
    {"videos.json", "application/json"},
}};

} // namespace

std::span<const MediaLibrary::Entry> MediaLibrary::catalogue() {
  return entries;
}

MediaLibrary::MediaLibrary(const std::filesystem::path& folder) {
  for (const Entry& entry : entries) {
    std::ifstream in(folder / entry.name, std::ios::binary);
    if (!in) {
      continue;
    }
    files_.emplace(std::string(entry.name),
                   MediaFile{std::string(entry.contentType),
                             std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
}

const MediaFile* MediaLibrary::find(std::string_view name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? nullptr : &found->second;
}

} // namespace sandbox
