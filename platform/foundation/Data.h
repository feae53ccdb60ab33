// A byte buffer with bounds-checked little-endian readers, UTF-8, base64 and hex conversions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class Data {
public:
  Data() = default;
  explicit Data(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  Data(const void* bytes, std::size_t count);
  /// The bytes of a text, unchanged.
  static Data fromString(std::string_view text) { return Data(text.data(), text.size()); }

  const std::uint8_t* bytes() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }
  bool isEmpty() const { return bytes_.empty(); }
  std::span<const std::uint8_t> span() const { return bytes_; }
  std::string_view stringView() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
  const std::vector<std::uint8_t>& vector() const { return bytes_; }
  /// Moves the bytes out (no copy); the Data is left empty.
  std::vector<std::uint8_t> takeVector() && { return std::move(bytes_); }

  /// Bytes [offset, offset + count); nothing when the range does not lie inside.
  std::optional<Data> subdata(std::size_t offset, std::size_t count) const;
  void append(const Data& other) { append(other.bytes(), other.size()); }
  void append(const void* bytes, std::size_t count);
  void append(std::uint8_t byte) { bytes_.push_back(byte); }

  /// Little-endian readers at a byte offset; nothing when fewer bytes remain than the value needs.
  std::optional<std::uint8_t> readUInt8(std::size_t offset) const;
  std::optional<std::int8_t> readInt8(std::size_t offset) const;
  std::optional<std::uint16_t> readUInt16(std::size_t offset) const;
  std::optional<std::int16_t> readInt16(std::size_t offset) const;
  std::optional<std::uint32_t> readUInt32(std::size_t offset) const;
  std::optional<std::int32_t> readInt32(std::size_t offset) const;
  std::optional<std::uint64_t> readUInt64(std::size_t offset) const;
  std::optional<std::int64_t> readInt64(std::size_t offset) const;
  std::optional<float> readFloat(std::size_t offset) const;
  std::optional<double> readDouble(std::size_t offset) const;

  /// The bytes as text when they are valid UTF-8.
  std::optional<std::string> utf8String() const;

  std::string base64EncodedString() const;
  /// Standard alphabet with padding; whitespace and any other stray character make it fail.
  static std::optional<Data> fromBase64(std::string_view text);
  /// Lower-case hex, two digits a byte.
  std::string hexString() const;
  static std::optional<Data> fromHex(std::string_view text);

  bool operator==(const Data&) const = default;

private:
  template <class T>
  std::optional<T> readLE(std::size_t offset) const;
  std::vector<std::uint8_t> bytes_;
};

/// UTF-8 validity of arbitrary bytes (overlongs, surrogates and values above U+10FFFF are invalid).
bool isValidUTF8(std::string_view bytes);

} // namespace foundation
