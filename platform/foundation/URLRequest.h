// A request for a URL with the loading policy and time-out the caller wants.
#pragma once

#include "platform/foundation/Clock.h"
#include "platform/foundation/URL.h"

#include <utility>

namespace foundation {

struct URLRequest {
  enum class CachePolicy {
    /// Whatever the URL's protocol defines.
    useProtocolCachePolicy,
  };

  explicit URLRequest(URL url, CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy,
                      TimeInterval timeoutInterval = 60)
      : url(std::move(url)), cachePolicy(cachePolicy), timeoutInterval(timeoutInterval) {}

  URL url;
  CachePolicy cachePolicy;
  /// Seconds.
  TimeInterval timeoutInterval;
};

} // namespace foundation
