// The analytics sink: takes the signed JSON batches of the analytics framework and counts them.
#pragma once

#include "sandbox/Server.h"

#include <cstddef>
#include <mutex>
#include <string>

namespace sandbox {

/// What the analytics sink has taken so far.
struct AnalyticsCounts {
  std::size_t batches = 0;
  std::size_t logs = 0;
};

class SignalSink {
public:
  /// Batches must carry `X-Signal-Signature`: the lower-case hex HMAC-SHA-256 of the body keyed with `secretKey`.
  explicit SignalSink(std::string secretKey) : secretKey_(std::move(secretKey)) {}

  /// {"clientId", "buildType", "logs": [...]} from the client named in X-Signal-Client, correctly signed: counted
  /// and answered with the number of logs taken. A wrong or missing signature gets 401, a malformed batch 400.
  Response take(const Request& request);
  AnalyticsCounts counts() const;

private:
  bool signedCorrectly(const Request& request) const;

  std::string secretKey_;
  mutable std::mutex mutex_;
  AnalyticsCounts counts_;
};

} // namespace sandbox
