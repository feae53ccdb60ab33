// Fixed documents of the static and web hosts: the info-card file of each environment folder and a few plain web
// pages (one links to another, one always fails with 500). `{{baseURL}}` in a document becomes the sandbox's own
// address, so the pictures it names are fetched from the media route.
#pragma once

#include "sandbox/Server.h"
#include "sandbox/StoredFiles.h"

#include <filesystem>
#include <string_view>

namespace sandbox {

class Sandbox;

class ContentService {
public:
  ContentService(Sandbox& sandbox, const std::filesystem::path& folder);

  /// Routes each document's path on the sandbox's server.
  void install();

private:
  Response document(std::string_view file, int status) const;

  Sandbox& sandbox_;
  StoredFiles files_;
};

} // namespace sandbox
