#include "platform/foundation/Data.h"

#include <bit>
#include <cstring>

namespace foundation {

Data::Data(const void* bytes, std::size_t count) {
  append(bytes, count);
}

void Data::append(const void* bytes, std::size_t count) {
  if (count == 0) {
    return;
  }
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  bytes_.insert(bytes_.end(), p, p + count);
}

std::optional<Data> Data::subdata(std::size_t offset, std::size_t count) const {
  if (offset > bytes_.size() || count > bytes_.size() - offset) {
    return std::nullopt;
  }
  return Data(bytes_.data() + offset, count);
}

template <class T>
std::optional<T> Data::readLE(std::size_t offset) const {
  if (offset > bytes_.size() || sizeof(T) > bytes_.size() - offset) {
    return std::nullopt;
  }
  using U = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
  U raw = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    raw |= static_cast<U>(static_cast<U>(bytes_[offset + i]) << (8 * i));
  }
  return std::bit_cast<T>(raw);
}

std::optional<std::uint8_t> Data::readUInt8(std::size_t o) const {
  return readLE<std::uint8_t>(o);
}
std::optional<std::int8_t> Data::readInt8(std::size_t o) const {
  return readLE<std::int8_t>(o);
}
std::optional<std::uint16_t> Data::readUInt16(std::size_t o) const {
  return readLE<std::uint16_t>(o);
}
std::optional<std::int16_t> Data::readInt16(std::size_t o) const {
  return readLE<std::int16_t>(o);
}
std::optional<std::uint32_t> Data::readUInt32(std::size_t o) const {
  return readLE<std::uint32_t>(o);
}
std::optional<std::int32_t> Data::readInt32(std::size_t o) const {
  return readLE<std::int32_t>(o);
}
std::optional<std::uint64_t> Data::readUInt64(std::size_t o) const {
  return readLE<std::uint64_t>(o);
}
std::optional<std::int64_t> Data::readInt64(std::size_t o) const {
  return readLE<std::int64_t>(o);
}
std::optional<float> Data::readFloat(std::size_t o) const {
  return readLE<float>(o);
}
std::optional<double> Data::readDouble(std::size_t o) const {
  return readLE<double>(o);
}

bool isValidUTF8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (n - i < len) {
      return false;
    }
    for (std::size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) {
        return false;
      }
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

std::optional<std::string> Data::utf8String() const {
  if (!isValidUTF8(stringView())) {
    return std::nullopt;
  }
  return std::string(stringView());
}

namespace {
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c) {
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '+')
    return 62;
  if (c == '/')
    return 63;
  return -1;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}
} // namespace

std::string Data::base64EncodedString() const {
  std::string out;
  out.reserve((bytes_.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes_.size(); i += 3) {
    const std::uint32_t v = (bytes_[i] << 16) | (bytes_[i + 1] << 8) | bytes_[i + 2];
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += kBase64[v & 63];
  }
  const std::size_t rest = bytes_.size() - i;
  if (rest == 1) {
    const std::uint32_t v = bytes_[i] << 16;
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t v = (bytes_[i] << 16) | (bytes_[i + 1] << 8);
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<Data> Data::fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      if (c == '=' && last && k >= 2) {
        v[k] = 0;
        ++padding;
        continue;
      }
      if (padding > 0) {
        return std::nullopt; // data after padding
      }
      v[k] = base64Value(c);
      if (v[k] < 0) {
        return std::nullopt;
      }
    }
    const std::uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (padding < 2)
      out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (padding < 1)
      out.push_back(static_cast<std::uint8_t>(n));
    // Canonical form only: the bits hidden under the padding must be zero.
    if ((padding == 1 && (v[2] & 0x3)) || (padding == 2 && (v[1] & 0xF))) {
      return std::nullopt;
    }
  }
  return Data(std::move(out));
}

std::string Data::hexString() const {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes_.size() * 2);
  for (auto b : bytes_) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::optional<Data> Data::fromHex(std::string_view text) {
  if (text.size() % 2 != 0) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = hexValue(text[i]);
    const int lo = hexValue(text[i + 1]);
    if (hi < 0 || lo < 0) {
      return std::nullopt;
    }
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return Data(std::move(out));
}

} // namespace foundation
