// How a router picks its host: by role, by the environment the API client reports, and by one of two rules.
#pragma once

#include "platform/networking/APIClientConfig.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vevirir {

/// The environment-driven host roles; static files have one fixed host (`APIConstants::staticBaseUrl`).
enum class HostRole { primary, order, platform, web };

enum class HostSelection {
  /// Production gets the production host; staging, develop and pre-production the staging host.
  productionElseStaging,
  /// Production gets the production host, develop the develop host; staging and pre-production the staging host.
  productionDevelopElseStaging,
};

/// The host of `role` for `environment`; the empty text (the API client's own host) when there is none.
std::string hostFor(HostRole role, HostSelection rule, std::optional<networking::APIClientEnvironment> environment);
/// The same for the environment the API client reports right now.
std::string hostFor(HostRole role, HostSelection rule);

namespace api_path {
using Argument = std::variant<std::string_view, std::int64_t>;
/// Fills "%@" (text), "%d", "%ld" and "%lld" (integers) with `arguments` in order, without escaping. A
/// placeholder without an argument stays as written; spare arguments are ignored.
std::string format(std::string_view pattern, std::initializer_list<Argument> arguments);
} // namespace api_path

} // namespace vevirir
