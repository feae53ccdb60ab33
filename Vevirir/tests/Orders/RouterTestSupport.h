// Reads what a router asks of the API client, and switches the client's environment, for router tests.
#pragma once

#include "platform/networking/APIClient.h"
#include "platform/networking/APIRequestable.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vevirir::test {

// Every environment in order, then none.
inline constexpr std::array<std::optional<networking::APIClientEnvironment>, 5> kEnvironments{
    networking::APIClientEnvironment::production, networking::APIClientEnvironment::staging,
    networking::APIClientEnvironment::develop, networking::APIClientEnvironment::preprod, std::nullopt};

inline void setEnvironment(std::optional<networking::APIClientEnvironment> environment) {
  networking::APIClient::resetForTesting();
  if (environment) {
    networking::APIClientConfig config;
    config.apiClientEnvironment = *environment;
    networking::APIClient(std::make_shared<networking::URLSession>()).setup(config, nullptr);
  }
}

// The request form taken apart.
struct RequestShape {
  std::size_t position = 0;
  std::optional<networking::QueryParameters> query;
  std::optional<std::string> body;
  std::optional<networking::HTTPRequestBodyContentType> contentType;
};

inline RequestShape shapeOf(const networking::APIRequestType& type) {
  using T = networking::APIRequestType;
  RequestShape shape;
  shape.position = type.position();
  if (const auto* plain = std::get_if<T::Plain>(&type.value())) {
    shape.contentType = plain->contentType;
  } else if (const auto* parameters = std::get_if<T::Parameters>(&type.value())) {
    shape.query = parameters->parameters;
    shape.contentType = parameters->contentType;
  } else if (const auto* body = std::get_if<T::Body>(&type.value())) {
    shape.body = body->requestBody.encoded().value();
    shape.contentType = body->contentType;
  }
  return shape;
}

} // namespace vevirir::test
