#include "Vevirir/Common/APIHosts.h"

#include "Vevirir/Common/APIConstants.h"
#include "platform/networking/APIClient.h"

namespace vevirir {

namespace {

std::string_view productionHost(HostRole role) {
  using Hosts = APIConstants::EQProductionBaseURLs;
  switch (role) {
  case HostRole::primary:
    return Hosts::primaryProductionBaseURL;
  case HostRole::order:
    return Hosts::orderProductionBaseURL;
  case HostRole::platform:
    return Hosts::platformProductionBaseURL;
  case HostRole::web:
    return Hosts::webProductionBaseURL;
  }
  return {};
}

std::string_view stagingHost(HostRole role) {
  using Hosts = APIConstants::EQStagingBaseURLs;
  switch (role) {
  case HostRole::primary:
    return Hosts::primaryStagingBaseURL;
  case HostRole::order:
    return Hosts::orderStagingBaseURL;
  case HostRole::platform:
    return Hosts::platformStagingBaseURL;
  case HostRole::web:
    return Hosts::webStagingBaseURL;
  }
  return {};
}

std::string_view developHost(HostRole role) {
  using Hosts = APIConstants::BaseURLs::Develop;
  switch (role) {
  case HostRole::primary:
    return Hosts::primary;
  case HostRole::order:
    return Hosts::order;
  case HostRole::platform:
    return Hosts::platform;
  case HostRole::web:
    return Hosts::web;
  }
  return {};
}

} // namespace

std::string hostFor(HostRole role, HostSelection rule, std::optional<networking::APIClientEnvironment> environment) {
  using networking::APIClientEnvironment;
  if (!environment) {
    return {};
  }
  switch (*environment) {
  case APIClientEnvironment::production:
    return std::string(productionHost(role));
  case APIClientEnvironment::develop:
    if (rule == HostSelection::productionDevelopElseStaging) {
      return std::string(developHost(role));
    }
    return std::string(stagingHost(role));
  case APIClientEnvironment::staging:
  case APIClientEnvironment::preprod:
    return std::string(stagingHost(role));
  }
  return {};
}

std::string hostFor(HostRole role, HostSelection rule) {
  return hostFor(role, rule, networking::APIClient::getEnvironment());
}

namespace api_path {

std::string format(std::string_view pattern, std::initializer_list<Argument> arguments) {
  std::string out;
  out.reserve(pattern.size() + 16);
  auto next = arguments.begin();
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] != '%' || next == arguments.end()) {
      out += pattern[i++];
      continue;
    }
    const std::string_view rest = pattern.substr(i + 1);
    std::size_t length = 0;
    if (rest.starts_with("@")) {
      length = 2;
    } else if (rest.starts_with("lld")) {
      length = 4;
    } else if (rest.starts_with("ld")) {
      length = 3;
    } else if (rest.starts_with("d")) {
      length = 2;
    }
    if (length == 0) {
      out += pattern[i++];
      continue;
    }
    const Argument& argument = *next++;
    if (const auto* s = std::get_if<std::string_view>(&argument)) {
      out += *s;
    } else {
      out += std::to_string(std::get<std::int64_t>(argument));
    }
    i += length;
  }
  return out;
}

} // namespace api_path

} // namespace vevirir
