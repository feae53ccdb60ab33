#include "platform/networking/APIClientExecutable.h"

#include <exception>

namespace networking::detail {

APIClientError decodingFailure(foundation::DecodingError error) {
  return APIClientError::underlyingError(std::make_exception_ptr(std::move(error)));
}

bool isBlank(const foundation::Data& body) {
  for (std::uint8_t byte : body.span()) {
    if (byte != ' ' && byte != '\n' && byte != '\r' && byte != '\t') {
      return false;
    }
  }
  return true;
}

MediaResult mediaResult(APIResponseResult result) {
  if (!result) {
    return {};
  }
  if (result->statusCode == 401) {
    reportSessionExpired();
    return {};
  }
  if (result->statusCode < 200 || result->statusCode >= 300 || result->body.isEmpty()) {
    return {};
  }
  return MediaResult{std::move(result->body)};
}

} // namespace networking::detail
