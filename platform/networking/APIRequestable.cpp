#include "platform/networking/APIRequestable.h"

namespace networking {

std::string_view rawValue(HTTPMethod method) {
  switch (method) {
  case HTTPMethod::get:
    return "GET";
  case HTTPMethod::post:
    return "POST";
  case HTTPMethod::put:
    return "PUT";
  case HTTPMethod::delete_:
    return "DELETE";
  }
  return "GET";
}

std::optional<HTTPMethod> httpMethodFromRawValue(std::string_view verb) {
  for (HTTPMethod method : allHTTPMethods) {
    if (rawValue(method) == verb) {
      return method;
    }
  }
  return std::nullopt;
}

std::string_view rawValue(HTTPRequestBodyContentType contentType) {
  return contentType == HTTPRequestBodyContentType::json ? "application/json" : "application/x-www-form-urlencoded";
}

std::string_view rawValue(MediaType mediaType) {
  switch (mediaType) {
  case MediaType::jpeg:
    return "image/jpeg";
  case MediaType::png:
    return "image/png";
  case MediaType::pdf:
    return "application/pdf";
  }
  return "application/octet-stream";
}

std::optional<MediaType> mediaTypeFromRawValue(std::string_view text) {
  for (MediaType type : {MediaType::jpeg, MediaType::png, MediaType::pdf}) {
    if (rawValue(type) == text) {
      return type;
    }
  }
  return std::nullopt;
}

} // namespace networking
