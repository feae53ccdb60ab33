// The body of a place or modify request: a copy of the record, flagged when the order is after-market.
#pragma once

#include "platform/networking/APIRequestable.h"

namespace vevirir::order_bodies {

template <class Model>
networking::APIRequestType orderBody(Model model, bool isAmo) {
  if (isAmo) {
    model.offMarketFlag = true;
  }
  return networking::APIRequestType::body(std::move(model), networking::HTTPRequestBodyContentType::json);
}

} // namespace vevirir::order_bodies
