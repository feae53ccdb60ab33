// Reading JSON string bodies in a padded buffer, shared by the decoder (which unescapes the strings a record
// reads) and the syntax check (which only looks whether every escape is sound).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace foundation::json_detail {

/// The first quote or backslash at or after p. The buffer is padded past the document and every string in it
/// is closed, so whole blocks can be read up to the stop.
inline const char* plainRunEnd(const char* p) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i slash = _mm_set1_epi8('\\');
  for (;; p += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, slash)));
    if (hits) {
      return p + std::countr_zero(static_cast<unsigned>(hits));
    }
  }
#else
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t highs = 0x8080808080808080ULL;
  for (;; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const std::uint64_t quotes = word ^ (ones * '"');
    const std::uint64_t slashes = word ^ (ones * '\\');
    const std::uint64_t hits = ((quotes - ones) & ~quotes & highs) | ((slashes - ones) & ~slashes & highs);
    if (hits) {
      if constexpr (std::endian::native == std::endian::little) {
        return p + (std::countr_zero(hits) >> 3);
      } else {
        while (*p != '"' && *p != '\\') {
          ++p;
        }
        return p;
      }
    }
  }
#endif
}

inline bool readHex4(const char* p, std::uint32_t& out) {
  out = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = p[i];
    std::uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return false;
    }
    out = out * 16 + digit;
  }
  return true;
}

/// Reads one escape; p stands just after its backslash and moves past the escape. Gives the code point it
/// stands for, or false for an unknown escape, a short \u escape or a surrogate that is not one half of a pair.
inline bool readEscape(const char*& p, std::uint32_t& codePoint) {
  switch (*p++) {
  case '"':
    codePoint = '"';
    return true;
  case '\\':
    codePoint = '\\';
    return true;
  case '/':
    codePoint = '/';
    return true;
  case 'b':
    codePoint = '\b';
    return true;
  case 'f':
    codePoint = '\f';
    return true;
  case 'n':
    codePoint = '\n';
    return true;
  case 'r':
    codePoint = '\r';
    return true;
  case 't':
    codePoint = '\t';
    return true;
  case 'u': {
    std::uint32_t unit;
    if (!readHex4(p, unit)) {
      return false;
    }
    p += 4;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      return false; // low surrogate without a high one
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      std::uint32_t low;
      if (p[0] != '\\' || p[1] != 'u' || !readHex4(p + 2, low) || low < 0xDC00 || low > 0xDFFF) {
        return false;
      }
      p += 6;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    codePoint = unit;
    return true;
  }
  default:
    return false;
  }
}

} // namespace foundation::json_detail
