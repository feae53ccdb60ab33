// The static host's media: GET /media/<name> for anyone, GET /media/secure/<name> only with a session. A name
// outside the catalogue gets 404.
#pragma once

#include "sandbox/Server.h"
#include "sandbox/StoredFiles.h"

#include <string_view>

namespace sandbox {

class Sandbox;

class MediaService {
public:
  static constexpr const char* publicPath = "/media/{name}";
  static constexpr const char* securePath = "/media/secure/{name}";

  MediaService(Sandbox& sandbox, const std::filesystem::path& folder);

  /// Routes both paths on the sandbox's server.
  void install();

  /// The file as it is stored, with its content type; 404 for a name outside the catalogue.
  Response file(std::string_view name) const;

private:
  Sandbox& sandbox_;
  StoredFiles files_;
};

} // namespace sandbox
