// Sends signal batches to the session's endpoint over HTTP.
#pragma once

#include "platform/analytics/ZASignal.h"

#include <memory>

namespace networking {
class HTTPTransport;
}

namespace analytics {

/// POSTs each batch's JSON to the batch's endpoint address with the headers "Content-Type: application/json",
/// "X-Signal-Client: <client id>" and "X-Signal-Signature: <signature>". Any 2xx answer counts as delivered;
/// every other answer or a transport failure leaves the logs to a later batch.
class HTTPSignalDispatcher : public SignalDispatcher {
public:
  /// Without a transport, the dispatcher makes its own.
  explicit HTTPSignalDispatcher(std::shared_ptr<networking::HTTPTransport> transport = nullptr);
  ~HTTPSignalDispatcher() override;

  void dispatch(const SignalBatch& batch, std::function<void(bool delivered)> completion) override;

private:
  std::shared_ptr<networking::HTTPTransport> transport_;
};

} // namespace analytics
