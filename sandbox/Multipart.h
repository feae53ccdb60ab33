// Reads multipart/form-data bodies of uploads.
#pragma once

#include "sandbox/Server.h"

#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct FormPart {
  std::string name;
  /// Present for a file part.
  std::optional<std::string> fileName;
  std::optional<std::string> contentType;
  std::string content;
};

/// The parts of a multipart/form-data request, in order; the error says what is malformed.
std::expected<std::vector<FormPart>, std::string> parseMultipart(const Request& request);

} // namespace sandbox
