#include "sandbox/content/ContentService.h"

#include "sandbox/Sandbox.h"

#include <array>
#include <string>

namespace sandbox {

namespace {

struct Document {
  const char* path;
  StoredFiles::Entry file;
  int status;
};

constexpr std::string_view html = "text/html; charset=utf-8";

constexpr std::array<Document, 5> documents{{
    {"/data/v1/production/equity-infocard.json", {"equity-infocard-production.json", "application/json"}, 200},
    {"/data/v1/staging/equity-infocard.json", {"equity-infocard-staging.json", "application/json"}, 200},
    {"/pages/markets.html", {"markets.html", html}, 200},
    {"/pages/glossary.html", {"glossary.html", html}, 200},
    {"/pages/unavailable.html", {"unavailable.html", html}, 500},
}};

constexpr std::array<StoredFiles::Entry, documents.size()> fileEntries() {
  std::array<StoredFiles::Entry, documents.size()> entries{};
  for (std::size_t i = 0; i < documents.size(); ++i) {
    entries[i] = documents[i].file;
  }
  return entries;
}

constexpr auto entries = fileEntries();

std::string replacedAll(std::string text, std::string_view placeholder, std::string_view value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

} // namespace

ContentService::ContentService(Sandbox& sandbox, const std::filesystem::path& folder)
    : sandbox_(sandbox), files_(folder, entries) {}

void ContentService::install() {
  for (const Document& each : documents) {
    sandbox_.server().route("GET", each.path, [this, file = each.file.name, status = each.status](const Request&) {
      return document(file, status);
    });
  }
}

Response ContentService::document(std::string_view file, int status) const {
  const StoredFile* found = files_.find(file);
  if (!found) {
    return Response::notFound();
  }
  return Response{status, {{"Content-Type", found->contentType}},
                  replacedAll(found->bytes, "{{baseURL}}", sandbox_.baseURL())};
}

} // namespace sandbox
