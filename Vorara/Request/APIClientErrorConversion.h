// Turning any failure into an `APIClientError`, and a failed call into one failure value on a main-thread
// stream that never fails: the standard end of a view model's request chain.
//
//   service.executeRequest<Reply>(router)
//       .asObservable()
//       .asDriverOnErrorRecover([](std::exception_ptr e) { return vorara::apiClientError<Reply>(e); });
#pragma once

#include "Vorara/Request/AnyService.h"

namespace vorara {

/// The error itself when it is an `APIClientError` (whatever its case); otherwise an `APIClientError` of the
/// wrapping case holding it.
networking::APIClientError apiClientError(std::exception_ptr error);

template <class E>
requires std::derived_from<E, std::exception> networking::APIClientError apiClientError(const E& error) {
  return apiClientError(std::make_exception_ptr(error));
}

/// A fresh main-thread driver of one failure value, `apiClientError(error)`, then completion. `T` only picks
/// the element type.
template <ServiceResponse T>
rx::Driver<APIResult<T>> apiClientError(std::exception_ptr error) {
  const APIResult<T> failure = std::unexpected(apiClientError(std::move(error)));
  return rx::Observable<APIResult<T>>::just(failure).asDriverOrEmpty();
}

/// The same for calls whose result is the client's envelope around `Model`.
template <class Model>
rx::Driver<APIResult<networking::APIClientResponseModel<Model>>> apiClientResponseModelError(std::exception_ptr error) {
  return apiClientError<networking::APIClientResponseModel<Model>>(std::move(error));
}

} // namespace vorara
