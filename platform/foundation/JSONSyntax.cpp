#include "platform/foundation/internal/JSONSyntax.h"

#include "platform/foundation/internal/JSONNumber.h"
#include "platform/foundation/internal/JSONString.h"

#include <cstring>

namespace foundation::json_detail {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A scalar value's text must run up to the next token or to whitespace: "truex" and "01" are one token each.
bool endsAt(const char* end, const char* nextToken) {
  return end == nextToken || isSpace(*end);
}

// Whether the string body starting at p (after its opening quote) has only sound escapes.
[[gnu::always_inline]] inline bool stringEscapesAreSound(const char* p) {
  for (;;) {
    p = plainRunEnd(p);
    if (*p == '"') {
      return true;
    }
    ++p; // backslash
    std::uint32_t codePoint;
    if (!readEscape(p, codePoint)) {
      return false;
    }
  }
}

// The length of the UTF-8 sequence at text[i], or 0 when it is not one (overlong forms, surrogates and values
// above U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n;
  std::uint32_t codePoint;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    codePoint = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3;
    codePoint = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    codePoint = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - i < n) {
    return 0;
  }
  for (std::size_t k = 1; k < n; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      return 0;
    }
    codePoint = codePoint << 6 | (next & 0x3Fu);
  }
  if (n == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) {
    return 0;
  }
  if (n == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)) {
    return 0;
  }
  return n;
}

// Whether the scalar value (a literal or a number) that `at` starts is sound; it may not run on into other text.
[[gnu::always_inline]] inline bool scalarIsSound(const char* at, const char* nextToken, std::size_t room) {
  switch (*at) {
  case 't':
    return std::memcmp(at, "true", 4) == 0 && endsAt(at + 4, nextToken);
  case 'f':
    return std::memcmp(at, "false", 5) == 0 && endsAt(at + 5, nextToken);
  case 'n':
    return std::memcmp(at, "null", 4) == 0 && endsAt(at + 4, nextToken);
  default: {
    const std::size_t n = numberLength(std::string_view(at, room));
    return n > 0 && endsAt(at + n, nextToken);
  }
  }
}

const char* scalarFault(char first) {
  if (first == 't' || first == 'f' || first == 'n') {
    return "invalid literal";
  }
  return first == '-' || (first >= '0' && first <= '9') ? "invalid number" : "expected a value";
}

} // namespace

std::optional<SyntaxError> checkSyntax(const char* text, std::size_t length, const std::uint32_t* tokens,
                                       std::string& open) {
  const auto last = static_cast<std::uint32_t>(length - 1); // the added closing bracket
  const std::uint32_t* token = tokens + 1;                  // past the added opening bracket
  // The added closing bracket, or the end behind it, stands where the document ran out.
  auto fail = [&](const char* what) -> std::optional<SyntaxError> {
    if (*token >= last) {
      return SyntaxError{last - 1, "unexpected end of the document"};
    }
    return SyntaxError{*token - 1, what};
  };
  if (*token >= last) {
    return SyntaxError{0, "empty document"};
  }
  open.clear();
  bool inObject = false; // the innermost open bracket is a brace

  // One pass over the tokens: what may come next depends only on what came last and on the innermost open
  // bracket, so each state is a label.
value:
  switch (const char c = text[*token]) {
  case '{':
  case '[': {
    const char closer = c == '{' ? '}' : ']';
    if (token[1] < last && text[token[1]] == closer) {
      token += 2; // empty
      goto next;
    }
    open.push_back(c);
    ++token;
    inObject = c == '{';
    if (inObject) {
      goto key;
    }
    goto value;
  }
  case '"':
    if (!stringEscapesAreSound(text + *token + 1)) {
      return fail("invalid escape in string");
    }
    ++token;
    goto next;
  default:
    if (!scalarIsSound(text + *token, text + token[1], length - *token)) {
      return fail(scalarFault(c));
    }
    ++token;
    goto next;
  }

key:
  if (text[*token] != '"') {
    return fail("expected a key");
  }
  if (!stringEscapesAreSound(text + *token + 1)) {
    return fail("invalid escape in string");
  }
  ++token;
  if (text[*token] != ':') {
    return fail("expected ':'");
  }
  ++token;
  goto value;

next:
  if (open.empty()) {
    return *token == last ? std::nullopt : fail("unexpected content after the value");
  }
  if (inObject) {
    if (text[*token] == ',') {
      ++token;
      goto key;
    }
    if (text[*token] != '}') {
      return fail("expected ',' or '}'");
    }
  } else {
    if (text[*token] == ',') {
      ++token;
      goto value;
    }
    if (text[*token] != ']') {
      return fail("expected ',' or ']'");
    }
  }
  open.pop_back();
  inObject = !open.empty() && open.back() == '{';
  ++token;
  goto next;
}

std::optional<SyntaxError> findScanError(std::string_view text) {
  bool inString = false;
  std::size_t stringStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = utf8SequenceLength(text, i);
      if (n == 0) {
        return SyntaxError{i, "invalid UTF-8"};
      }
      i += n - 1;
    } else if (!inString) {
      if (c == '"') {
        inString = true;
        stringStart = i;
      }
    } else if (c == '"') {
      inString = false;
    } else if (c == '\\') {
      if (i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
        ++i;
      }
    } else if (c < 0x20) {
      return SyntaxError{i, "unescaped control character in string"};
    }
  }
  if (inString) {
    return SyntaxError{stringStart, "unclosed string"};
  }
  return std::nullopt;
}

} // namespace foundation::json_detail
