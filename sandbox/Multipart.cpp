#include "sandbox/Multipart.h"

#include <cctype>
#include <string_view>

namespace sandbox {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

/// The value of `key="..."` or `key=token` in a header's parameters.
std::optional<std::string> parameter(std::string_view header, std::string_view key) {
  const std::string needle = lower(key) + "=";
  const std::string lowered = lower(header);
  std::size_t at = 0;
  while ((at = lowered.find(needle, at)) != std::string::npos) {
    const bool boundaryBefore = at == 0 || lowered[at - 1] == ';' || lowered[at - 1] == ' ';
    if (!boundaryBefore) {
      at += needle.size();
      continue;
    }
    std::size_t start = at + needle.size();
    if (start < header.size() && header[start] == '"') {
      const std::size_t end = header.find('"', start + 1);
      if (end == std::string_view::npos) {
        return std::nullopt;
      }
      return std::string(header.substr(start + 1, end - start - 1));
    }
    const std::size_t end = header.find(';', start);
    return std::string(header.substr(start, end == std::string_view::npos ? end : end - start));
  }
  return std::nullopt;
}

} // namespace

std::expected<std::vector<FormPart>, std::string> parseMultipart(const Request& request) {
  const auto contentType = request.header("Content-Type");
  if (!contentType || lower(*contentType).rfind("multipart/form-data", 0) != 0) {
    return std::unexpected("not multipart/form-data");
  }
  const auto boundary = parameter(*contentType, "boundary");
  if (!boundary || boundary->empty()) {
    return std::unexpected("no boundary");
  }
  const std::string_view body = request.body;
  const std::string delimiter = "--" + *boundary;
  std::size_t at = body.find(delimiter);
  if (at == std::string_view::npos) {
    return std::unexpected("no first boundary");
  }
  std::vector<FormPart> parts;
  while (true) {
    at += delimiter.size();
    if (body.substr(at, 2) == "--") {
      return parts;
    }
    if (body.substr(at, 2) != "\r\n") {
      return std::unexpected("boundary not followed by a line break");
    }
    at += 2;
    const std::size_t headersEnd = body.find("\r\n\r\n", at);
    if (headersEnd == std::string_view::npos) {
      return std::unexpected("part without a header end");
    }
    FormPart part;
    bool named = false;
    for (std::size_t line = at; line < headersEnd;) {
      std::size_t lineEnd = body.find("\r\n", line);
      if (lineEnd == std::string_view::npos || lineEnd > headersEnd) {
        lineEnd = headersEnd;
      }
      const std::string_view header = body.substr(line, lineEnd - line);
      const std::size_t colon = header.find(':');
      if (colon != std::string_view::npos) {
        const std::string name = lower(header.substr(0, colon));
        std::string_view value = header.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') {
          value.remove_prefix(1);
        }
        if (name == "content-disposition") {
          if (auto fieldName = parameter(value, "name")) {
            part.name = *fieldName;
            named = true;
          }
          part.fileName = parameter(value, "filename");
        } else if (name == "content-type") {
          part.contentType = std::string(value);
        }
      }
      line = lineEnd + 2;
    }
    if (!named) {
      return std::unexpected("part without a name");
    }
    const std::size_t contentStart = headersEnd + 4;
    const std::size_t next = body.find("\r\n" + delimiter, contentStart);
    if (next == std::string_view::npos) {
      return std::unexpected("part without a closing boundary");
    }
    part.content = std::string(body.substr(contentStart, next - contentStart));
    parts.push_back(std::move(part));
    at = next + 2;
  }
}

} // namespace sandbox
