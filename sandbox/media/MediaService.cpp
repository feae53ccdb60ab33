#include "sandbox/media/MediaService.h"

#include "sandbox/Sandbox.h"

#include <array>

namespace sandbox {

namespace {

/// The pictures are drawn by tools/media-fixtures; videos.json lists the sample videos the media-playback
/// stand-in can play (address, title, duration in seconds, thumbnail).
constexpr std::array<StoredFiles::Entry, 9> entries{{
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

MediaService::MediaService(Sandbox& sandbox, const std::filesystem::path& folder)
    : sandbox_(sandbox), files_(folder, entries) {}

void MediaService::install() {
  sandbox_.server().route("GET", publicPath, [this](const Request& request) { return file(request.pathParameter("name")); });
  sandbox_.routeWithSession("GET", securePath,
                            [this](const Request& request) { return file(request.pathParameter("name")); });
}

Response MediaService::file(std::string_view name) const {
  const StoredFile* found = files_.find(name);
  if (!found) {
    return Response::notFound();
  }
  return Response{200, {{"Content-Type", found->contentType}}, found->bytes};
}

} // namespace sandbox
