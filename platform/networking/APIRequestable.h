// What a router describes of one server call, and the request vocabulary it uses.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/foundation/URL.h"
#include "platform/networking/APIRequestBody.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace networking {

enum class HTTPMethod { get, post, put, delete_ };
inline constexpr std::array<HTTPMethod, 4> allHTTPMethods{HTTPMethod::get, HTTPMethod::post, HTTPMethod::put,
                                                          HTTPMethod::delete_};
/// The verb as sent: "GET", "POST", "PUT", "DELETE".
std::string_view rawValue(HTTPMethod method);
std::optional<HTTPMethod> httpMethodFromRawValue(std::string_view verb);

enum class HTTPRequestBodyContentType { json, formURLEncoded };
/// The Content-Type text: "application/json", "application/x-www-form-urlencoded".
std::string_view rawValue(HTTPRequestBodyContentType contentType);

/// The kind of an uploaded file.
enum class MediaType { jpeg, png, pdf };
/// The part's Content-Type: "image/jpeg", "image/png", "application/pdf".
std::string_view rawValue(MediaType mediaType);
std::optional<MediaType> mediaTypeFromRawValue(std::string_view text);

/// One file of a multipart upload; `fileIdentifier` is the form field's name.
struct MediaCore {
  MediaType mediaType = MediaType::jpeg;
  std::string fileName;
  foundation::Data contentData;
  std::string fileIdentifier;
};

/// A multipart upload: the body's fields as form fields, then one file part per `MediaCore`.
struct Media {
  APIRequestBody formDataBody;
  std::vector<MediaCore> mediaCore;
};

using QueryParameters = std::map<std::string, std::string>;

/// How a request carries its parameters and body; the forms in their design order.
class APIRequestType {
public:
  struct Plain {
    std::optional<HTTPRequestBodyContentType> contentType;
  };
  /// The parameters travel as the URL's query, whatever the method.
  struct Parameters {
    QueryParameters parameters;
    std::optional<HTTPRequestBodyContentType> contentType;
  };
  /// JSON unless the content type says form-URL-encoded; a text body is sent as it is.
  struct Body {
    APIRequestBody requestBody;
    std::optional<HTTPRequestBodyContentType> contentType;
  };
  struct ParametersAndBody {
    QueryParameters parameters;
    APIRequestBody requestBody;
    std::optional<HTTPRequestBodyContentType> contentType;
  };
  struct Upload {
    Media media;
  };
  struct UploadWithParameters {
    QueryParameters parameters;
    Media media;
  };
  using Value = std::variant<Plain, Parameters, Body, ParametersAndBody, Upload, UploadWithParameters>;

  static APIRequestType plain(std::optional<HTTPRequestBodyContentType> contentType = std::nullopt) {
    return APIRequestType(Plain{contentType});
  }
  static APIRequestType queryParameters(QueryParameters parameters,
                                        std::optional<HTTPRequestBodyContentType> contentType = std::nullopt) {
    return APIRequestType(Parameters{std::move(parameters), contentType});
  }
  static APIRequestType body(APIRequestBody requestBody,
                             std::optional<HTTPRequestBodyContentType> contentType = std::nullopt) {
    return APIRequestType(Body{std::move(requestBody), contentType});
  }
  static APIRequestType queryParametersAndBody(QueryParameters parameters, APIRequestBody requestBody,
                                               std::optional<HTTPRequestBodyContentType> contentType = std::nullopt) {
    return APIRequestType(ParametersAndBody{std::move(parameters), std::move(requestBody), contentType});
  }
  static APIRequestType upload(Media media) { return APIRequestType(Upload{std::move(media)}); }
  static APIRequestType uploadWithQueryParameters(QueryParameters parameters, Media media) {
    return APIRequestType(UploadWithParameters{std::move(parameters), std::move(media)});
  }

  /// 0 plain, 1 query parameters, 2 body, 3 query parameters and body, 4 upload, 5 upload with query parameters.
  std::size_t position() const { return value_.index(); }
  const Value& value() const { return value_; }

private:
  explicit APIRequestType(Value value) : value_(std::move(value)) {}
  Value value_;
};

/// The network service class of the request (a hint; nothing on the wire depends on it).
enum class NetworkServiceType { defaultType, background, responsiveData };

/// A complete address that replaces host and endpoint.
struct APIRequestCustom {
  std::optional<foundation::URL> url;
  /// Attach the session's credentials; without it a custom address gets none.
  bool isSessionTokenRequired = false;
};

/// A router: one server call. Every member but `endpoint` has a default; members are read anew on each use.
class APIRequestable {
public:
  virtual ~APIRequestable() = default;

  /// The path, beginning with "/". A "%HH" escape in it is sent as it is (one segment may hold an escaped "/").
  virtual std::string endpoint() const = 0;
  /// The path as log lines show it; a router whose path carries a secret (a token, a one-time password) masks it.
  virtual std::string loggableEndpoint() const { return endpoint(); }
  virtual APIRequestType requestType() const { return APIRequestType::plain(); }
  virtual HTTPMethod method() const { return HTTPMethod::get; }
  virtual NetworkServiceType networkServiceQoS() const { return NetworkServiceType::defaultType; }
  /// Sent before the client's own headers; a header named here is not added again by the client.
  virtual std::map<std::string, std::string> headers() const { return {}; }
  /// A bare host name; empty means the client's own host for the configured environment.
  virtual std::string customHost() const { return {}; }
  /// Seconds for the whole exchange.
  virtual double timeout() const { return 60.0; }
  virtual std::optional<APIRequestCustom> custom() const { return std::nullopt; }
};

} // namespace networking
