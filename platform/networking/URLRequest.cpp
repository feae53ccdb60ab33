#include "platform/networking/URLRequest.h"

#include "platform/foundation/UUID.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/FormURLEncoding.h"

#include <cctype>
#include <cmath>

namespace networking {

namespace {

/// The endpoint as a URL path: what needs it is percent-encoded, an escape the router already wrote ("%2F" inside
/// one segment) is kept as it is.
std::string encodedEndpointPath(const std::string& endpoint) {
  std::string out;
  for (std::size_t i = 0; i < endpoint.size(); ++i) {
    if (endpoint[i] == '%' && i + 2 < endpoint.size() && std::isxdigit(static_cast<unsigned char>(endpoint[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(endpoint[i + 2]))) {
      out.append(endpoint, i, 3);
      i += 2;
    } else {
      out += foundation::url_encoding::percentEncode(std::string_view(&endpoint[i], 1),
                                                     foundation::url_encoding::Component::path);
    }
  }
  return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string queryString(const QueryParameters& parameters) {
  std::string query;
  for (const auto& [name, value] : parameters) {
    if (!query.empty()) {
      query.push_back('&');
    }
    query += foundation::url_encoding::percentEncode(name, foundation::url_encoding::Component::queryItem);
    query.push_back('=');
    query += foundation::url_encoding::percentEncode(value, foundation::url_encoding::Component::queryItem);
  }
  return query;
}

/// Quotes and line breaks in a multipart name would end the header early.
std::string multipartName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '"') {
      out += "%22";
    } else if (c == '\r') {
      out += "%0D";
    } else if (c == '\n') {
      out += "%0A";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

struct EncodedBody {
  foundation::Data bytes;
  std::string contentType;
};

std::expected<EncodedBody, APIClientError> encodeBody(const APIRequestBody& body,
                                                      std::optional<HTTPRequestBodyContentType> contentType) {
  const auto type = contentType.value_or(HTTPRequestBodyContentType::json);
  if (const std::string* text = body.text()) {
    return EncodedBody{foundation::Data::fromString(*text), std::string(rawValue(type))};
  }
  if (type == HTTPRequestBodyContentType::formURLEncoded) {
    auto fields = body.toDictionary();
    if (!fields) {
      return std::unexpected(APIClientError::message("The request body does not encode to form fields."));
    }
    return EncodedBody{foundation::Data::fromString(dictionary_encoding::toQueryParameterString(*fields)),
                       std::string(rawValue(type))};
  }
  auto json = body.encoded();
  if (!json) {
    return std::unexpected(APIClientError::underlyingError(std::make_exception_ptr(std::move(json.error()))));
  }
  return EncodedBody{foundation::Data::fromString(*json), std::string(rawValue(type))};
}

std::expected<EncodedBody, APIClientError> encodeMultipart(const Media& media) {
  auto fields = media.formDataBody.toDictionary();
  if (!fields) {
    return std::unexpected(APIClientError::message("The form data body does not encode to form fields."));
  }
  const std::string boundary = "duduv-" + foundation::UUID().uuidString();
  foundation::Data out;
  auto append = [&out](std::string_view text) { out.append(text.data(), text.size()); };
  for (const auto& [name, value] : *fields) {
    if (value.isNull()) {
      continue;
    }
    append("--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + multipartName(name) + "\"\r\n\r\n");
    append(value.stringValue() ? *value.stringValue() : value.serialized().value_or(""));
    append("\r\n");
  }
  for (const MediaCore& file : media.mediaCore) {
    append("--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + multipartName(file.fileIdentifier) +
           "\"; filename=\"" + multipartName(file.fileName) +
           "\"\r\nContent-Type: " + std::string(rawValue(file.mediaType)) + "\r\n\r\n");
    out.append(file.contentData);
    append("\r\n");
  }
  append("--" + boundary + "--\r\n");
  return EncodedBody{std::move(out), "multipart/form-data; boundary=" + boundary};
}

struct Parts {
  const QueryParameters* parameters = nullptr;
  const APIRequestBody* body = nullptr;
  std::optional<HTTPRequestBodyContentType> contentType;
  const Media* media = nullptr;
};

Parts partsOf(const APIRequestType& type) {
  Parts parts;
  std::visit(
      [&parts](const auto& form) {
        using F = std::decay_t<decltype(form)>;
        if constexpr (std::is_same_v<F, APIRequestType::Parameters>) {
          parts.parameters = &form.parameters;
        } else if constexpr (std::is_same_v<F, APIRequestType::Body>) {
          parts.body = &form.requestBody;
          parts.contentType = form.contentType;
        } else if constexpr (std::is_same_v<F, APIRequestType::ParametersAndBody>) {
          parts.parameters = &form.parameters;
          parts.body = &form.requestBody;
          parts.contentType = form.contentType;
        } else if constexpr (std::is_same_v<F, APIRequestType::Upload>) {
          parts.media = &form.media;
        } else if constexpr (std::is_same_v<F, APIRequestType::UploadWithParameters>) {
          parts.parameters = &form.parameters;
          parts.media = &form.media;
        }
      },
      type.value());
  return parts;
}

} // namespace

std::optional<std::string> URLRequest::value(std::string_view headerName) const {
  for (const auto& [name, text] : headers) {
    if (equalsIgnoringCase(name, headerName)) {
      return text;
    }
  }
  return std::nullopt;
}

std::expected<URLRequest, APIClientError> makeURLRequest(const APIRequestable& request) {
  const APIRequestType type = request.requestType();
  const Parts parts = partsOf(type);
  const auto custom = request.custom();
  const auto config = APIClient::apiClientConfig();

  URLRequest out;
  std::string url;
  if (custom) {
    if (!custom->url) {
      return std::unexpected(APIClientError::message("The request has no address."));
    }
    url = custom->url->absoluteString();
  } else {
    std::string host = request.customHost();
    if (host.empty()) {
      if (!config) {
        return std::unexpected(APIClientError::apiClientConfigNotSetup());
      }
      host = APIClientConstants::defaultHost(config->apiClientEnvironment);
    }
    const std::string scheme =
        config && !config->httpScheme.empty() ? config->httpScheme : std::string(APIClientConstants::httpScheme);
    std::string endpoint = request.endpoint();
    if (!endpoint.empty() && endpoint.front() != '/') {
      endpoint.insert(endpoint.begin(), '/');
    }
    url = scheme + "://" + host + encodedEndpointPath(endpoint);
  }
  if (parts.parameters && !parts.parameters->empty()) {
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += queryString(*parts.parameters);
  }
  auto parsed = foundation::URL::fromString(url);
  if (!parsed || !parsed->host() || (parsed->scheme() != "https" && parsed->scheme() != "http")) {
    return std::unexpected(APIClientError::message("The request's address is not a valid web address."));
  }
  out.url = parsed->absoluteString();
  out.httpMethod = std::string(rawValue(request.method()));
  out.networkServiceType = request.networkServiceQoS();
  const double seconds = request.timeout();
  if (std::isfinite(seconds) && seconds > 0) {
    out.timeoutInterval = std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000.0)));
  }

  for (const auto& [name, value] : request.headers()) {
    out.headers.emplace_back(name, value);
  }
  auto addHeader = [&out](std::string name, std::string value) {
    if (!out.value(name)) {
      out.headers.emplace_back(std::move(name), std::move(value));
    }
  };

  std::optional<EncodedBody> body;
  if (parts.media) {
    auto encoded = encodeMultipart(*parts.media);
    if (!encoded) {
      return std::unexpected(std::move(encoded.error()));
    }
    body = std::move(*encoded);
  } else if (parts.body) {
    auto encoded = encodeBody(*parts.body, parts.contentType);
    if (!encoded) {
      return std::unexpected(std::move(encoded.error()));
    }
    body = std::move(*encoded);
  }
  if (body) {
    addHeader("Content-Type", body->contentType);
    out.httpBody = std::move(body->bytes);
  }

  const bool wantsSession = !custom || custom->isSessionTokenRequired;
  if (auto session = APIClient::getUserMeta(); session && wantsSession) {
    addHeader("Authorization", "Bearer " + session->accessToken);
    addHeader("X-User-Id", std::to_string(session->userID));
  }
  return out;
}

} // namespace networking
