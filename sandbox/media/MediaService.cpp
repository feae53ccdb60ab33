#include "sandbox/media/MediaService.h"

#include "sandbox/Sandbox.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sandbox {

MediaService::MediaService(Sandbox& sandbox, const std::filesystem::path& folder)
    : sandbox_(sandbox), library_(folder) {}

void MediaService::install() {
  sandbox_.server().route("GET", publicPath,
                          [this](const Request& request) { return file(request.pathParameter("name")); });
  sandbox_.routeWithSession("GET", securePath,
                            [this](const Request& request) { return file(request.pathParameter("name")); });
}

Response MediaService::file(std::string_view name) const {
  const MediaFile* found = library_.find(name);
  if (!found) {
    return Response::json(404, nlohmann::json{{"error", "not found"}}.dump());
  }
  return Response{200, {{"Content-Type", found->contentType}}, found->bytes};
}

} // namespace sandbox
