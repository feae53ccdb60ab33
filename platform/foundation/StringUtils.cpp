#include "platform/foundation/StringUtils.h"

#include "platform/foundation/CompilerWarnings.h"
#include "platform/foundation/internal/Icu.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cstdio>
#include <memory>

namespace foundation::string_format {

using namespace icu_glue;

namespace {

// Calls `f(byteOffset, byteLength, codePoint)` for each code point; invalid sequences give U+FFFD.
template <class F>
void forEachCodePoint(std::string_view text, F&& f) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t i = 0;
  while (i < length) {
    const std::int32_t start = i;
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(s, i, length, c);
    if (!f(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start), c)) {
      return;
    }
  }
}

std::size_t unitsOf(UChar32 c) {
  return c > 0xFFFF ? 2 : 1;
}

bool isWhitespace(UChar32 c) {
  return c == 0x09 || u_charType(c) == U_SPACE_SEPARATOR;
}

bool isWhitespaceOrNewline(UChar32 c) {
  return isWhitespace(c) || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

template <class Pred>
std::string trimming(std::string_view text, Pred pred) {
  std::size_t begin = text.size();
  std::size_t end = 0;
  forEachCodePoint(text, [&](std::size_t offset, std::size_t length, UChar32 c) {
    if (!pred(c)) {
      begin = std::min(begin, offset);
      end = offset + length;
    }
    return true;
  });
  return begin >= end ? std::string() : std::string(text.substr(begin, end - begin));
}

icu::RuleBasedCollator* collatorFor(const Locale& locale) {
  // Collators are costly to open; keep the last one per thread.
  thread_local std::string cachedLocale;
  thread_local std::unique_ptr<icu::Collator> cached;
  if (!cached || cachedLocale != locale.identifier()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(toIcu(locale), status));
    if (U_FAILURE(status) || dynamic_cast<icu::RuleBasedCollator*>(c.get()) == nullptr) {
      return nullptr;
    }
    c->setStrength(icu::Collator::SECONDARY); // case differences are tertiary, so they are ignored
    cached = std::move(c);
    cachedLocale = locale.identifier();
  }
  return static_cast<icu::RuleBasedCollator*>(cached.get());
}

} // namespace

std::size_t graphemeCount(std::string_view text) {
  if (text.empty()) {
    return 0;
  }
  thread_local std::unique_ptr<icu::BreakIterator> iterator;
  UErrorCode status = U_ZERO_ERROR;
  if (!iterator) {
    iterator.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
      iterator.reset();
      return utf16Length(text);
    }
  }
  // Break on the UTF-16 form so invalid bytes are counted like everywhere else.
  const icu::UnicodeString u = toUnicode(text);
  iterator->setText(u);
  std::size_t count = 0;
  for (auto pos = iterator->next(); pos != icu::BreakIterator::DONE; pos = iterator->next()) {
    ++count;
  }
  iterator->setText(icu::UnicodeString()); // do not keep a pointer into `u`
  return count;
}

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  forEachCodePoint(text, [&](std::size_t, std::size_t, UChar32 c) {
    units += unitsOf(c);
    return true;
  });
  return units;
}

std::u16string toUtf16(std::string_view text) {
  const icu::UnicodeString u = toUnicode(text);
  return std::u16string(u.getBuffer(), static_cast<std::size_t>(u.length()));
}

void appendUTF8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    cp = 0xFFFD;
  }
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string fromUtf16(std::u16string_view text) {
  return toUtf8(icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())));
}

std::optional<ByteRange> byteRange(std::string_view text, TextRange range) {
  if (!range.found() || range.length > TextRange::notFound - range.location) {
    return std::nullopt;
  }
  std::optional<std::size_t> begin;
  std::optional<std::size_t> end;
  std::size_t units = 0;
  const auto mark = [&](std::size_t byteOffset) {
    if (units == range.location) {
      begin = byteOffset;
    }
    if (units == range.end()) {
      end = byteOffset;
    }
  };
  forEachCodePoint(text, [&](std::size_t offset, std::size_t, UChar32 c) {
    mark(offset);
    units += unitsOf(c);
    return !end;
  });
  if (!end) {
    mark(text.size());
  }
  if (!begin || !end) {
    return std::nullopt;
  }
  return ByteRange{*begin, *end - *begin};
}

std::optional<TextRange> utf16Range(std::string_view text, ByteRange range) {
  if (range.offset > text.size() || range.length > text.size() - range.offset) {
    return std::nullopt;
  }
  const std::size_t endByte = range.offset + range.length;
  std::optional<std::size_t> begin;
  std::optional<std::size_t> end;
  std::size_t units = 0;
  const auto mark = [&](std::size_t byteOffset) {
    if (byteOffset == range.offset) {
      begin = units;
    }
    if (byteOffset == endByte) {
      end = units;
    }
  };
  forEachCodePoint(text, [&](std::size_t offset, std::size_t, UChar32 c) {
    mark(offset);
    units += unitsOf(c);
    return offset < endByte;
  });
  mark(text.size());
  if (!begin || !end) {
    return std::nullopt;
  }
  return TextRange{*begin, *end - *begin};
}

std::optional<std::string> substring(std::string_view text, TextRange range) {
  const auto bytes = byteRange(text, range);
  if (!bytes) {
    return std::nullopt;
  }
  return std::string(text.substr(bytes->offset, bytes->length));
}

std::string trimmingWhitespace(std::string_view text) {
  return trimming(text, isWhitespace);
}

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
  return trimming(text, isWhitespaceOrNewline);
}

TextRange rangeOfCaseInsensitive(std::string_view text, std::string_view other, const Locale& locale) {
  if (other.empty() || text.empty()) {
    return {};
  }
  icu::RuleBasedCollator* collator = collatorFor(locale);
  if (collator == nullptr) {
    return {};
  }
  const icu::UnicodeString haystack = toUnicode(text);
  const icu::UnicodeString needle = toUnicode(other);
  UErrorCode status = U_ZERO_ERROR;
  icu::StringSearch search(needle, haystack, collator, nullptr, status);
  if (U_FAILURE(status)) {
    return {};
  }
  const std::int32_t at = search.first(status);
  if (U_FAILURE(status) || at == USEARCH_DONE) {
    return {};
  }
  return TextRange{static_cast<std::size_t>(at), static_cast<std::size_t>(search.getMatchedLength())};
}

bool localizedCaseInsensitiveContains(std::string_view text, std::string_view other, const Locale& locale) {
  return rangeOfCaseInsensitive(text, other, locale).found();
}

std::string lowercased(std::string_view text) {
  icu::UnicodeString u = toUnicode(text);
  return toUtf8(u.toLower(icu::Locale::getRoot()));
}

std::string uppercased(std::string_view text) {
  icu::UnicodeString u = toUnicode(text);
  return toUtf8(u.toUpper(icu::Locale::getRoot()));
}

std::string lowercased(std::string_view text, const Locale& locale) {
  icu::UnicodeString u = toUnicode(text);
  return toUtf8(u.toLower(toIcu(locale)));
}

std::string uppercased(std::string_view text, const Locale& locale) {
  icu::UnicodeString u = toUnicode(text);
  return toUtf8(u.toUpper(toIcu(locale)));
}

// ---- formatting ----

namespace {

struct Conversion {
  std::string flags;
  int width = -1;
  int precision = -1;
  std::string length; // hh, h, l, ll, q, z, j, t, L
  char conversion = 0;
  int position = -1; // 1-based, from "%n$"
};

constexpr int kMaxWidth = 4096; // more is a mistake in the format, not a wish

std::string shortest(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string printfOne(const std::string& cFormat, auto value) {
  const int n = std::snprintf(nullptr, 0, cFormat.c_str(), value);
  if (n < 0) {
    return {};
  }
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), cFormat.c_str(), value);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329, 105651).
DUDUV_GCC12_FALSE_POSITIVES_BEGIN
std::string cFormatFor(const Conversion& s, const char* length, char conversion) {
  std::string f = "%" + s.flags;
  if (s.width >= 0) {
    f += std::to_string(s.width);
  }
  if (s.precision >= 0) {
    f += "." + std::to_string(s.precision);
  }
  return f + length + conversion;
}
DUDUV_GCC12_FALSE_POSITIVES_END

std::int64_t narrowSigned(std::int64_t v, const std::string& length) {
  if (length == "hh") {
    return static_cast<signed char>(v);
  }
  if (length == "h") {
    return static_cast<short>(v);
  }
  return v;
}

std::uint64_t narrowUnsigned(std::uint64_t v, const std::string& length) {
  if (length == "hh") {
    return static_cast<unsigned char>(v);
  }
  if (length == "h") {
    return static_cast<unsigned short>(v);
  }
  return v;
}

// The text of one conversion, or nothing when the argument does not fit it.
std::optional<std::string> convert(const Conversion& s, const FormatArgument::Value& v) {
  const auto* i64 = std::get_if<std::int64_t>(&v);
  const auto* u64 = std::get_if<std::uint64_t>(&v);
  const auto* dbl = std::get_if<double>(&v);
  const auto* str = std::get_if<std::string_view>(&v);
  switch (s.conversion) {
  case 'd':
  case 'i': {
    if (i64) {
      return printfOne(cFormatFor(s, "ll", 'd'), static_cast<long long>(narrowSigned(*i64, s.length)));
    }
    if (u64) {
      if (s.length == "hh" || s.length == "h") {
        return printfOne(cFormatFor(s, "ll", 'd'), static_cast<long long>(narrowSigned(std::int64_t(*u64), s.length)));
      }
      return printfOne(cFormatFor(s, "ll", 'u'), static_cast<unsigned long long>(*u64));
    }
    return std::nullopt;
  }
  case 'u':
  case 'x':
  case 'X':
  case 'o': {
    std::uint64_t value = 0;
    if (u64) {
      value = *u64;
    } else if (i64) {
      value = static_cast<std::uint64_t>(*i64); // two's complement, as C prints it
    } else {
      return std::nullopt;
    }
    return printfOne(cFormatFor(s, "ll", s.conversion),
                     static_cast<unsigned long long>(narrowUnsigned(value, s.length)));
  }
  case 'f':
  case 'F':
  case 'e':
  case 'E':
  case 'g':
  case 'G':
  case 'a':
  case 'A': {
    double value = 0;
    if (dbl) {
      value = *dbl;
    } else if (i64) {
      value = static_cast<double>(*i64);
    } else if (u64) {
      value = static_cast<double>(*u64);
    } else {
      return std::nullopt;
    }
    return printfOne(cFormatFor(s, "", s.conversion), value);
  }
  case 'c': {
    if (!i64 && !u64) {
      return std::nullopt;
    }
    const auto code = i64 ? static_cast<std::uint64_t>(*i64) : *u64;
    if (code > 0x10FFFF) {
      return std::nullopt;
    }
    icu::UnicodeString u(static_cast<UChar32>(code));
    return printfOne(cFormatFor(s, "", 's'), toUtf8(u).c_str());
  }
  case 's':
  case '@': {
    std::string text;
    if (str) {
      text = std::string(*str);
    } else if (s.conversion == 's') {
      return std::nullopt;
    } else if (i64) {
      text = std::to_string(*i64);
    } else if (u64) {
      text = std::to_string(*u64);
    } else {
      text = shortest(*dbl);
    }
    Conversion plain = s;
    plain.flags.erase(std::remove_if(plain.flags.begin(), plain.flags.end(), [](char c) { return c != '-'; }),
                      plain.flags.end());
    return printfOne(cFormatFor(plain, "", 's'), text.c_str());
  }
  default:
    return std::nullopt;
  }
}

// Reads a number of at most a few digits; false on overflow past kMaxWidth.
bool readNumber(std::string_view f, std::size_t& i, int& out) {
  out = 0;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
    out = out * 10 + (f[i] - '0');
    if (out > kMaxWidth) {
      return false;
    }
    ++i;
  }
  return true;
}

} // namespace

std::string formatWithArguments(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string out;
  std::size_t next = 0; // the next argument for conversions without a position
  std::size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i];
    if (ch != '%') {
      out += ch;
      ++i;
      continue;
    }
    const std::size_t start = i++;
    if (i < format.size() && format[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    Conversion s;
    bool ok = true;
    // Position "n$".
    {
      std::size_t j = i;
      int n = 0;
      if (readNumber(format, j, n) && j > i && j < format.size() && format[j] == '$' && n > 0) {
        s.position = n;
        i = j + 1;
      }
    }
    while (i < format.size() && std::string_view("-+ 0#'").find(format[i]) != std::string_view::npos) {
      if (format[i] != '\'') { // grouping flag: not supported by the C library in every locale; ignored
        s.flags += format[i];
      }
      ++i;
    }
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      ok = readNumber(format, i, s.width) && ok;
    }
    if (i < format.size() && format[i] == '.') {
      ++i;
      ok = readNumber(format, i, s.precision) && ok;
    }
    // g++ 12 at -O3 wrongly reports an overflow when a literal is assigned here (GCC bugs 105329, 105651).
    DUDUV_GCC12_FALSE_POSITIVES_BEGIN
    for (const char* len : {"hh", "ll", "h", "l", "q", "z", "j", "t", "L"}) {
      if (format.substr(i).starts_with(len)) {
        s.length = len;
        i += std::strlen(len);
        break;
      }
    }
    DUDUV_GCC12_FALSE_POSITIVES_END
    if (i >= format.size()) {
      out += format.substr(start);
      break;
    }
    s.conversion = format[i++];
    const std::size_t index = s.position > 0 ? static_cast<std::size_t>(s.position - 1) : next++;
    std::optional<std::string> text;
    if (ok && index < arguments.size()) {
      text = convert(s, arguments[index].value());
    }
    if (text) {
      out += *text;
    } else {
      out += format.substr(start, i - start);
    }
  }
  return out;
}

} // namespace foundation::string_format
