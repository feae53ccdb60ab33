// The role every request service holds: run one router and decode its reply.
#pragma once

#include "platform/foundation/CompilerWarnings.h"
#include "platform/networking/APIRequestable.h"
#include "platform/networking/APIResponseHandlers.h"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace networking {

/// One request in flight.
class URLSessionDataTask {
public:
  virtual ~URLSessionDataTask() = default;
  /// Stops the request from any thread; unless the completion has already begun, it is then never called.
  virtual void cancel() = 0;
  virtual std::uint64_t taskIdentifier() const = 0;
};

using APIResponseResult = std::expected<APIResponse, APIClientError>;
using APIResponseCompletion = std::function<void(APIResponseResult)>;

/// Told when the server rejects the session.
class ApiClientSessionDelegate {
public:
  virtual ~ApiClientSessionDelegate() = default;
  /// Called on the client's I/O thread (any thread).
  virtual void sessionDidExpire() = 0;
};

namespace detail {
/// Tells the session delegate, if one is still alive, that the session has expired.
void reportSessionExpired();

/// The rule every client applies to a reply: 401 reports the expired session and fails with tokenExpired; 2xx
/// goes to the handler; any other status is the server's error reply, decoded into the response type when it
/// can be, else a message naming the status.
// g++ 12 at -O3 wrongly thinks the reply inside the std::expected may be uninitialised once inlined.
DUDUV_GCC12_FALSE_POSITIVES_BEGIN
template <class T, class Handler>
std::expected<T, APIClientError> interpret(APIResponseResult result, const Handler& handler) {
  if (!result) {
    return std::unexpected(std::move(result.error()));
  }
  APIResponse& response = *result;
  if (response.statusCode == 401) {
    reportSessionExpired();
    return std::unexpected(APIClientError::tokenExpired());
  }
  if (response.statusCode >= 200 && response.statusCode < 300) {
    return handler.template decode<T>(response);
  }
  if (!isBlank(response.body)) {
    if (auto reply = foundation::JSONDecoder::decode<T>(response.body)) {
      return std::unexpected(APIClientError::serverError(std::move(*reply), response.statusCode, response.body));
    }
  }
  return std::unexpected(
      APIClientError::message("The server answered with status " + std::to_string(response.statusCode) + "."));
}
DUDUV_GCC12_FALSE_POSITIVES_END
} // namespace detail

class APIClientExecutable {
public:
  virtual ~APIClientExecutable() = default;

  /// Sends the request. The completion gets the reply, whatever its status, or a failure; it is called at most
  /// once and never after a successful `cancel()`. Returns the task, or nothing when nothing was sent (the
  /// completion has then already been called with the failure).
  virtual std::shared_ptr<URLSessionDataTask> send(const APIRequestable& request, APIResponseCompletion completion) = 0;

  /// Runs `request` and decodes its reply with `responseHandler` into `T`; the completion is called at most
  /// once, with the value or the error, on the client's thread.
  template <class T, class Handler>
  requires ResponseHandler<Handler, T> std::shared_ptr<URLSessionDataTask>
  execute(const APIRequestable& request, std::type_identity<T> responseType, Handler responseHandler,
          std::type_identity_t<std::function<void(std::expected<T, APIClientError>)>> completionHandler) {
    (void)responseType;
    return send(request, [handler = std::move(responseHandler),
                          completion = std::move(completionHandler)](APIResponseResult result) {
      auto decoded = detail::interpret<T>(std::move(result), handler);
      if (completion) {
        completion(std::move(decoded));
      }
    });
  }
};

/// The bytes of a fetched resource, or none.
struct MediaResult {
  std::optional<foundation::Data> data;
};

class APIClientMediaFetchable {
public:
  virtual ~APIClientMediaFetchable() = default;
  /// Fetches the resource a request names (usually `custom().url`). The completion is called once with the body
  /// of a 2xx reply, or with no bytes for anything else; never after a successful `cancel()`.
  virtual std::shared_ptr<URLSessionDataTask> fetchMedia(const APIRequestable& request,
                                                         std::function<void(MediaResult)> completion) = 0;
};

namespace detail {
/// The media rule: 401 reports the expired session; only a 2xx body with bytes counts.
MediaResult mediaResult(APIResponseResult result);
} // namespace detail

} // namespace networking
