// One request as a main-thread stream of exactly one result: the decoded reply, or the client's error as a value.
#pragma once

#include "Vorara/Request/APIClientErrorConversion.h"
#include "Vorara/Request/AnyService.h"

#include <memory>

namespace vorara {

/// Sent when subscribed; disposing cancels it. A failure arrives as a failed result, never as a stream error.
template <ServiceResponse T, RequestRouter R>
rx::Driver<APIResult<T>> requestResult(const std::shared_ptr<const AnyServiceable>& service, R route) {
  return service->executeRequest<T>(std::move(route))
      .asObservable()
      .asDriverOnErrorRecover([](std::exception_ptr error) { return apiClientError<T>(std::move(error)); });
}

} // namespace vorara
