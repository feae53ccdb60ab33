#include "sandbox/AccessLog.h"

#include <array>
#include <string_view>
#include <utility>

namespace sandbox {

namespace {

/// Each segment that follows one of these segments is a secret, shown as its mask.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> maskedAfter{{
    {"otp", "<otp>"},
    {"accessToken", "<token>"},
}};

} // namespace

std::string accessLogLine(const Request& request) {
  std::string line = request.method + " ";
  std::string_view path = request.path;
  std::string_view previous;
  for (bool first = true; first || !path.empty(); first = false) {
    const auto slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    if (!first) {
      line += '/';
    }
    std::string_view shown = segment;
    for (const auto& [key, mask] : maskedAfter) {
      if (previous == key && !segment.empty()) {
        shown = mask;
      }
    }
    line += shown;
    previous = segment;
    if (slash == std::string_view::npos) {
      break;
    }
    path = path.substr(slash + 1);
    if (path.empty()) {
      line += '/';
    }
  }
  return line;
}

} // namespace sandbox
