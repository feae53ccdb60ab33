// The reply of a request before decoding, and the handlers that decode it.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/networking/APIClientError.h"
#include "platform/networking/APIClientResponseModel.h"

#include <concepts>
#include <expected>
#include <string>
#include <utility>
#include <vector>

namespace networking {

struct APIResponse {
  int statusCode = 0;
  std::vector<std::pair<std::string, std::string>> headers;
  foundation::Data body;
};

namespace detail {
APIClientError decodingFailure(foundation::DecodingError error);
bool isBlank(const foundation::Data& body);
} // namespace detail

/// Decodes the body as JSON into the response type.
struct JSONDecodingHandler {
  template <class T>
  std::expected<T, APIClientError> decode(const APIResponse& response) const {
    auto decoded = foundation::JSONDecoder::decode<T>(response.body);
    if (!decoded) {
      return std::unexpected(detail::decodingFailure(std::move(decoded.error())));
    }
    return std::move(*decoded);
  }
};

/// An empty body (or only white space) gives the response type's default value; anything else is decoded as
/// JSON.
struct EmptyOrJSONDecodingHandler {
  template <SelfInitializableType T>
  std::expected<T, APIClientError> decode(const APIResponse& response) const {
    if (detail::isBlank(response.body)) {
      return T{};
    }
    return JSONDecodingHandler().decode<T>(response);
  }
};

template <class H, class T>
concept ResponseHandler = requires(const H& handler, const APIResponse& response) {
  { handler.template decode<T>(response) } -> std::same_as<std::expected<T, APIClientError>>;
};

} // namespace networking
