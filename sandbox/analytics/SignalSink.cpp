#include "sandbox/analytics/SignalSink.h"

#include "sandbox/Envelope.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace sandbox {

bool SignalSink::signedCorrectly(const Request& request) const {
  const auto signature = request.header("X-Signal-Signature");
  unsigned char given[crypto_auth_hmacsha256_BYTES];
  std::size_t length = 0;
  if (secretKey_.empty() || !signature || signature->size() != 2 * sizeof given ||
      sodium_hex2bin(given, sizeof given, signature->data(), signature->size(), nullptr, &length, nullptr) != 0 ||
      length != sizeof given) {
    return false;
  }
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(secretKey_.data()), secretKey_.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(request.body.data()),
                                request.body.size());
  unsigned char expected[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_final(&state, expected);
  return sodium_memcmp(given, expected, sizeof given) == 0;
}

Response SignalSink::take(const Request& request) {
  if (!signedCorrectly(request)) {
    return envelope(401, "401", "The batch's signature does not match");
  }
  auto batch = nlohmann::json::parse(request.body, nullptr, false);
  if (batch.is_discarded() || !batch.is_object() || !batch.contains("logs") || !batch["logs"].is_array() ||
      !batch.contains("clientId") || !batch["clientId"].is_string()) {
    return envelope(400, "400", "The batch is not a signal batch");
  }
  if (request.header("X-Signal-Client") != batch["clientId"].get<std::string>()) {
    return envelope(400, "400", "X-Signal-Client does not name the batch's client");
  }
  const std::size_t logs = batch["logs"].size();
  {
    std::lock_guard lock(mutex_);
    counts_.batches += 1;
    counts_.logs += logs;
  }
  return success(nlohmann::json{{"accepted", logs}}.dump());
}

AnalyticsCounts SignalSink::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

} // namespace sandbox
