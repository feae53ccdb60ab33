// Range-checked readers of fixed-offset fields in little-endian byte records. A field that does not lie wholly
// inside the bytes gives nothing, so one unreadable field lets a decoder give up on a record without failing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace foundation {
class Data;
} // namespace foundation

namespace vevirir::byte_array {

/// Elements [index, index + count) without copying; nothing unless 0 <= index < size, count > 0 and
/// index + count <= size.
template <class T>
std::optional<std::span<const T>> slice(std::span<const T> elements, std::int64_t index, std::int64_t count) {
  const auto size = static_cast<std::int64_t>(elements.size());
  if (index < 0 || index >= size || count <= 0 || count > size - index) {
    return std::nullopt;
  }
  return elements.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
}

/// Calls `f` with the bytes of `view` in storage aligned for `T`: the view's own bytes when they already are,
/// else a copy of just those bytes. Whatever `f` gives is returned (by value: the copy ends with this call).
template <class T, class F>
auto withAlignedBytes(std::span<const std::uint8_t> view, F&& f) {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  if (reinterpret_cast<std::uintptr_t>(view.data()) % alignof(T) == 0) {
    return std::invoke(std::forward<F>(f), view);
  }
  std::vector<std::max_align_t> storage((view.size() + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
  std::memcpy(storage.data(), view.data(), view.size());
  return std::invoke(std::forward<F>(f),
                     std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(storage.data()), view.size()));
}

/// The field as UTF-8 text without its NUL fill at either end; nothing when it is not valid UTF-8 (a character
/// cut at the field's end included). A field of NULs only is the empty text.
std::optional<std::string> getString(const foundation::Data& data, std::int64_t index, std::int64_t count);
/// The whole field as an unsigned little-endian integer: widths 2 and 4 (0 to 4,294,967,295); any other width
/// gives nothing.
std::optional<std::int64_t> getInt(const foundation::Data& data, std::int64_t index, std::int64_t count);
/// The field's first 8 bytes as a little-endian IEEE-754 binary64; nothing for a width below 8.
std::optional<double> getDouble(const foundation::Data& data, std::int64_t index, std::int64_t count);

} // namespace vevirir::byte_array
