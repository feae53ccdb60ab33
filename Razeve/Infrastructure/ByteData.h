// Byte-buffer helpers of the equity module: hex text of a buffer, and a bounded copy of a run of fixed-size values.
#pragma once

#include "platform/foundation/Data.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace razeve {

/// Two lower-case hex digits per byte, in order, no separator; "" for an empty buffer.
inline std::string hexEncodedString(const foundation::Data& data) { return data.hexString(); }

/// The elements at positions `startIndex` through `endIndex` (both included) of the buffer read as consecutive
/// values of `T` in machine byte order. Empty when `startIndex` is negative or not below `endIndex`, or when
/// `endIndex` is not below the number of bytes or the number of whole elements; trailing bytes that do not fill an
/// element are never read.
template <class T>
  requires std::is_trivially_copyable_v<T>
std::vector<T> constructArrayFrom(const foundation::Data& data, long long startIndex, long long endIndex) {
  const auto byteCount = static_cast<long long>(data.size());
  const auto elementCount = static_cast<long long>(data.size() / sizeof(T));
  if (startIndex < 0 || startIndex >= endIndex || endIndex >= byteCount || endIndex >= elementCount) {
    return {};
  }
  std::vector<T> out(static_cast<std::size_t>(endIndex - startIndex + 1));
  std::memcpy(out.data(), data.bytes() + static_cast<std::size_t>(startIndex) * sizeof(T), out.size() * sizeof(T));
  return out;
}

} // namespace razeve
