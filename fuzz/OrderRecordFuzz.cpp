// Decodes arbitrary bytes as an order-update record. Any crash, sanitizer report or broken invariant is a bug:
// a short message gives no order, and only the first 920 bytes of a longer one count.
#include "Vevirir/Orders/Order.h"
#include "platform/foundation/Data.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const foundation::Data data(bytes, size);
  const auto order = vevirir::Order::fromData(data);
  if (size < vevirir::Order::recordSize) {
    if (order) {
      std::abort();
    }
    return 0;
  }
  const auto record = vevirir::Order::fromData(foundation::Data(bytes, vevirir::Order::recordSize));
  if (order.has_value() != record.has_value()) {
    std::abort();
  }
  if (order) {
    // Hashes, not ==, since a NaN price never equals itself.
    if (order->hash() != record->hash()) {
      std::abort();
    }
    (void)order->getEquityOrderStatus();
    (void)order->instrumentType();
  }
  return 0;
}
