// The market timings: per exchange, segment and product, the opening, closing and square-off times with their
// count-downs. Reply, as the market timer decodes it inside `APIClientResponseModel`: `MarketTimeResponseModel`.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <string>

namespace vevirir {

class MarketTimerAPIRouter final : public networking::APIRequestable {
public:
  static MarketTimerAPIRouter fetchMarketData() { return MarketTimerAPIRouter(); }

  /// "/exchange/alert/api/timer", a GET with nothing in query or body.
  std::string endpoint() const override { return "/exchange/alert/api/timer"; }
  networking::APIRequestType requestType() const override { return networking::APIRequestType::plain(); }
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
  /// The primary host of the client's environment (staging for pre-production), read on every call.
  std::string customHost() const override;

  friend bool operator==(const MarketTimerAPIRouter&, const MarketTimerAPIRouter&) { return true; }
};

} // namespace vevirir

template <>
struct std::hash<vevirir::MarketTimerAPIRouter> {
  std::size_t operator()(const vevirir::MarketTimerAPIRouter&) const noexcept { return 0; }
};
