#include "platform/analytics/HTTPSignalDispatcher.h"

#include "platform/networking/HTTPTransport.h"

namespace analytics {

HTTPSignalDispatcher::HTTPSignalDispatcher(std::shared_ptr<networking::HTTPTransport> transport)
    : transport_(transport ? std::move(transport) : std::make_shared<networking::HTTPTransport>()) {}

HTTPSignalDispatcher::~HTTPSignalDispatcher() = default;

void HTTPSignalDispatcher::dispatch(const SignalBatch& batch, std::function<void(bool delivered)> completion) {
  networking::HTTPRequest request;
  request.method = "POST";
  request.url = batch.endpoint;
  request.headers = {
      {"Content-Type", "application/json"},
      {"X-Signal-Client", batch.clientId},
      {"X-Signal-Signature", batch.signature},
  };
  request.body.assign(batch.json.begin(), batch.json.end());
  request.timeout = std::chrono::seconds(30);
  transport_->send(std::move(request), [completion = std::move(completion)](networking::HTTPResult result) {
    const bool delivered = result && result->statusCode >= 200 && result->statusCode < 300;
    if (completion) {
      completion(delivered);
    }
  });
}

} // namespace analytics
