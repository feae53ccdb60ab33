// The order-update feed's record: one fixed layout of 920 bytes per order change, little-endian numbers, texts
// NUL-padded to their slots.
#pragma once

#include "sandbox/orders/OrderMatcher.h"

#include <cstdint>
#include <vector>

namespace sandbox::feed {

inline constexpr std::size_t orderRecordSize = 920;

std::vector<std::uint8_t> orderRecord(const SandboxOrder& order);

} // namespace sandbox::feed
