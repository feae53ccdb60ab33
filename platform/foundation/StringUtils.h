// Text helpers the app needs everywhere: user-perceived characters, UTF-16 positions as the phone platform
// reports them, trimming, case-insensitive search, case mapping and printf-style formatting.
#pragma once

#include "platform/foundation/Locale.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace foundation {

/// A range of a string in UTF-16 code units, the unit the phone platform counts in.
struct TextRange {
  static constexpr std::size_t notFound = static_cast<std::size_t>(-1);
  std::size_t location = notFound;
  std::size_t length = 0;

  bool found() const { return location != notFound; }
  std::size_t end() const { return location + length; }
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

/// A range of a UTF-8 string in bytes.
struct ByteRange {
  std::size_t offset = 0;
  std::size_t length = 0;
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

namespace string_format {

// Invalid UTF-8 counts as U+FFFD throughout, one per maximal invalid sequence.

/// User-perceived characters (extended grapheme clusters): "e\u0301" is 1, a family emoji is 1.
std::size_t graphemeCount(std::string_view text);
/// Length in UTF-16 code units: an emoji outside the BMP counts 2.
std::size_t utf16Length(std::string_view text);
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);
/// Appends one code point as UTF-8; a surrogate or a value above U+10FFFF is written as U+FFFD.
void appendUTF8(std::string& out, char32_t codePoint);

/// The bytes of a UTF-16 range; absent when it runs past the end or splits a surrogate pair.
std::optional<ByteRange> byteRange(std::string_view text, TextRange range);
/// The UTF-16 range of some bytes; absent when they run past the end or split a character.
std::optional<TextRange> utf16Range(std::string_view text, ByteRange range);
/// The text of a UTF-16 range; absent as for `byteRange`.
std::optional<std::string> substring(std::string_view text, TextRange range);

/// Without white space at either end: tabs and space separators, the no-break space among them.
std::string trimmingWhitespace(std::string_view text);
/// Without white space or line breaks (CR, LF, VT, FF, NEL, line and paragraph separators) at either end.
std::string trimmingWhitespaceAndNewlines(std::string_view text);

/// Whether `text` contains `other` ignoring case (and width) by the locale's collation rules; accents still
/// count. An empty `other` is never contained.
bool localizedCaseInsensitiveContains(std::string_view text, std::string_view other,
                                      const Locale& locale = Locale::current());
/// Where `other` first occurs in `text` ignoring case, as `localizedCaseInsensitiveContains`; `notFound` if not.
TextRange rangeOfCaseInsensitive(std::string_view text, std::string_view other,
                                 const Locale& locale = Locale::current());

/// Full Unicode case mapping ("ß" uppercases to "SS"); locale-independent unless a locale is given.
std::string lowercased(std::string_view text);
std::string uppercased(std::string_view text);
std::string lowercased(std::string_view text, const Locale& locale);
std::string uppercased(std::string_view text, const Locale& locale);

/// One argument of `stringWithFormat`: an integer, a floating-point number or a text.
class FormatArgument {
public:
  template <class T>
  requires std::is_integral_v<T> FormatArgument(T value) { // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>) {
      value_ = static_cast<std::int64_t>(value);
    } else {
      value_ = static_cast<std::uint64_t>(value);
    }
  }
  template <class T>
  requires std::is_floating_point_v<T> FormatArgument(T value)
      : value_(static_cast<double>(value)) {} // NOLINT(google-explicit-constructor)
  FormatArgument(const char* text) : value_(std::string_view(text ? text : "(null)")) {} // NOLINT
  FormatArgument(char* text) : FormatArgument(static_cast<const char*>(text)) {}         // NOLINT
  FormatArgument(const std::string& text) : value_(std::string_view(text)) {}            // NOLINT
  FormatArgument(std::string_view text) : value_(text) {}                                // NOLINT
  /// Other pointers would silently become booleans.
  template <class T>
  FormatArgument(T*) = delete;

  using Value = std::variant<std::int64_t, std::uint64_t, double, std::string_view>;
  const Value& value() const { return value_; }

private:
  Value value_;
};

/// printf-style formatting as the phone platform's `String(format:)`, type-safe: %@ (any argument, a number
/// as its plain text), %d %i %ld %lld (signed), %u %x %X %o (unsigned; hh and h narrow as in C), %f %e %g with
/// flags, width and precision (%.2f, %02d, %-8@), %s, %c, %%, and positions (%2$@).
/// A conversion without a fitting argument (missing, a text for %d, a fraction for %d) is written out as it
/// stands, e.g. "%d", so the fault shows in the text; extra arguments are ignored.
std::string formatWithArguments(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string stringWithFormat(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return formatWithArguments(format, {});
  } else {
    const FormatArgument list[] = {FormatArgument(args)...};
    return formatWithArguments(format, list);
  }
}

} // namespace string_format
} // namespace foundation
