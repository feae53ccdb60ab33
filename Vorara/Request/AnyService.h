// The request-execution service every view model holds: runs one router through the API client as a
// single-result stream, and announces the server's request to update the app.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/networking/APIClientError.h"
#include "platform/networking/APIClientExecutable.h"
#include "platform/networking/APIClientResponseModel.h"
#include "platform/networking/APIRequestable.h"
#include "platform/networking/APIResponseHandlers.h"
#include "platform/rx/Rx.h"

#include <concepts>
#include <exception>
#include <expected>
#include <memory>
#include <string>
#include <type_traits>

namespace vorara {

/// The element of a request stream: the decoded response, or the client's error.
template <class T>
using APIResult = std::expected<T, networking::APIClientError>;

/// A reply record decoded from JSON that can describe itself as an error.
template <class T>
concept ServiceResponse = std::derived_from<T, networking::LocalizedError> && std::copy_constructible<T>;

template <class R>
concept RequestRouter = std::derived_from<R, networking::APIRequestable> && std::copy_constructible<R>;

/// The name of the notification posted when a reply asks for an app update; its object is the
/// `networking::APIClientAppUpdateInfo` (as a shared_ptr).
const std::string& updateTriggerNotification();

namespace detail {
/// Posts the update notification when `value`'s meta record has the flag set and carries update information.
void postUpdateTriggerIfAsked(const networking::MetaProtocol& value);

template <class T, class Handler, bool watchMeta, class R>
rx::Single<APIResult<T>> execute(std::shared_ptr<networking::APIClientExecutable> client, R request) {
  return rx::Single<APIResult<T>>::create(
      [client = std::move(client), request = std::move(request)](const rx::SingleObserver<APIResult<T>>& observer) {
        auto task = client->execute(request, std::type_identity<T>{}, Handler(), [observer](APIResult<T> result) {
          if (!result) {
            observer.onFailure(std::make_exception_ptr(std::move(result.error())));
            return;
          }
          if constexpr (watchMeta) {
            if (const auto* meta = dynamic_cast<const networking::MetaProtocol*>(&*result)) {
              postUpdateTriggerIfAsked(*meta);
            }
          }
          observer.onSuccess(result);
        });
        return rx::Disposable::create([task] {
          if (task) {
            task->cancel();
          }
        });
      });
}
} // namespace detail

/// The role of a request-execution service. A conformer is made from a client (`AnyService(apiClient)`); one
/// that stores no client gets a new one over the shared URL session on every read of `apiClient()`.
class AnyServiceable {
public:
  virtual ~AnyServiceable() = default;

  virtual std::shared_ptr<networking::APIClientExecutable> apiClient() const;

  /// A cold single: nothing is sent until it is subscribed, each subscription sends once more, and disposing
  /// before the reply cancels the request. Success emits the decoded reply (never a failure value); a client
  /// failure fails the stream with the `APIClientError`. Emits on the client's thread.
  template <ServiceResponse T, RequestRouter R>
  rx::Single<APIResult<T>> executeRequest(R request) const {
    return detail::execute<T, networking::JSONDecodingHandler, true>(apiClient(), std::move(request));
  }

  /// The same for replies that may come with an empty body; never posts the update notification.
  template <ServiceResponse T, RequestRouter R>
  requires networking::SelfInitializableType<T> rx::Single<APIResult<T>> executeDuduvRequest(R request)
  const { return detail::execute<T, networking::EmptyOrJSONDecodingHandler, false>(apiClient(), std::move(request)); }
};

/// The service over one client; copies share that client.
class AnyService final : public AnyServiceable {
public:
  /// Over a new client on the shared URL session.
  AnyService();
  explicit AnyService(std::shared_ptr<networking::APIClientExecutable> apiClient);

  std::shared_ptr<networking::APIClientExecutable> apiClient() const override { return apiClient_; }

private:
  std::shared_ptr<networking::APIClientExecutable> apiClient_;
};

} // namespace vorara
