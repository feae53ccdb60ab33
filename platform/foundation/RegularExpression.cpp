#include "platform/foundation/RegularExpression.h"

#include "platform/foundation/internal/Icu.h"

#include <unicode/regex.h>
#include <unicode/utypes.h>

namespace foundation {

using namespace icu_glue;

struct RegularExpression::Impl {
  std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

std::uint32_t flagsOf(RegexOptions o) {
  std::uint32_t f = 0;
  if (o.contains(RegexOption::caseInsensitive)) {
    f |= UREGEX_CASE_INSENSITIVE;
  }
  if (o.contains(RegexOption::allowCommentsAndWhitespace)) {
    f |= UREGEX_COMMENTS;
  }
  if (o.contains(RegexOption::ignoreMetacharacters)) {
    f |= UREGEX_LITERAL;
  }
  if (o.contains(RegexOption::dotMatchesLineSeparators)) {
    f |= UREGEX_DOTALL;
  }
  if (o.contains(RegexOption::anchorsMatchLines)) {
    f |= UREGEX_MULTILINE;
  }
  if (o.contains(RegexOption::useUnixLineSeparators)) {
    f |= UREGEX_UNIX_LINES;
  }
  if (o.contains(RegexOption::useUnicodeWordBoundaries)) {
    f |= UREGEX_UWORD;
  }
  return f;
}

// A matcher over `text`, limited to `range`; null when the range does not fit.
std::unique_ptr<icu::RegexMatcher> matcherFor(const icu::RegexPattern& pattern, const icu::UnicodeString& text,
                                              std::optional<TextRange> range) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(pattern.matcher(text, status));
  if (U_FAILURE(status)) {
    return nullptr;
  }
  if (range) {
    const auto length = static_cast<std::size_t>(text.length());
    if (!range->found() || range->location > length || range->length > length - range->location) {
      return nullptr;
    }
    m->region(static_cast<std::int64_t>(range->location), static_cast<std::int64_t>(range->end()), status);
    if (U_FAILURE(status)) {
      return nullptr;
    }
  }
  return m;
}

TextCheckingResult resultOf(icu::RegexMatcher& m, const icu::UnicodeString& text) {
  TextCheckingResult r;
  const std::int32_t groups = m.groupCount();
  UErrorCode status = U_ZERO_ERROR;
  for (std::int32_t g = 0; g <= groups; ++g) {
    const std::int32_t start = m.start(g, status);
    const std::int32_t end = m.end(g, status);
    if (U_FAILURE(status) || start < 0) {
      r.ranges.push_back(TextRange{});
      r.strings.push_back(std::nullopt);
      status = U_ZERO_ERROR;
      continue;
    }
    r.ranges.push_back(TextRange{static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)});
    r.strings.push_back(toUtf8(text.tempSubStringBetween(start, end)));
  }
  return r;
}

} // namespace

std::expected<RegularExpression, RegexError> RegularExpression::make(std::string_view pattern, RegexOptions options) {
  UParseError parseError{};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(toUnicode(pattern), flagsOf(options), parseError, status));
  if (U_FAILURE(status) || !compiled) {
    return std::unexpected(RegexError{u_errorName(status), parseError.offset});
  }
  auto impl = std::make_shared<Impl>();
  impl->pattern = std::move(compiled);
  return RegularExpression(std::string(pattern), options, std::move(impl));
}

std::size_t RegularExpression::numberOfCaptureGroups() const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString empty;
  std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(empty, status));
  return U_SUCCESS(status) ? static_cast<std::size_t>(m->groupCount()) : 0;
}

std::vector<TextCheckingResult> RegularExpression::matches(std::string_view text,
                                                           std::optional<TextRange> range) const {
  std::vector<TextCheckingResult> out;
  const icu::UnicodeString u = toUnicode(text);
  auto m = matcherFor(*impl_->pattern, u, range);
  if (!m) {
    return out;
  }
  while (m->find()) {
    out.push_back(resultOf(*m, u));
  }
  return out;
}

std::optional<TextCheckingResult> RegularExpression::firstMatch(std::string_view text,
                                                                std::optional<TextRange> range) const {
  const icu::UnicodeString u = toUnicode(text);
  auto m = matcherFor(*impl_->pattern, u, range);
  if (!m || !m->find()) {
    return std::nullopt;
  }
  return resultOf(*m, u);
}

std::size_t RegularExpression::numberOfMatches(std::string_view text, std::optional<TextRange> range) const {
  const icu::UnicodeString u = toUnicode(text);
  auto m = matcherFor(*impl_->pattern, u, range);
  std::size_t n = 0;
  while (m && m->find()) {
    ++n;
  }
  return n;
}

TextRange RegularExpression::rangeOfFirstMatch(std::string_view text, std::optional<TextRange> range) const {
  const auto first = firstMatch(text, range);
  return first ? first->range(0) : TextRange{};
}

std::expected<std::string, RegexError>
RegularExpression::stringByReplacingMatches(std::string_view text, std::string_view replacementTemplate,
                                            std::optional<TextRange> range) const {
  const icu::UnicodeString u = toUnicode(text);
  auto m = matcherFor(*impl_->pattern, u, range);
  if (!m) {
    return std::string(text);
  }
  const icu::UnicodeString replacement = toUnicode(replacementTemplate);
  icu::UnicodeString out;
  UErrorCode status = U_ZERO_ERROR;
  while (m->find()) {
    m->appendReplacement(out, replacement, status);
    if (U_FAILURE(status)) {
      return std::unexpected(RegexError{u_errorName(status), -1});
    }
  }
  m->appendTail(out);
  return toUtf8(out);
}

std::string RegularExpression::escapedPattern(std::string_view text) {
  static constexpr std::string_view meta = "\\^$.|?*+()[]{}-/#&~ \t\n";
  std::string out;
  for (const char c : text) {
    if (meta.find(c) != std::string_view::npos) {
      out += '\\';
    }
    out += c;
  }
  return out;
}

std::string RegularExpression::escapedTemplate(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '$' || c == '\\') {
      out += '\\';
    }
    out += c;
  }
  return out;
}

} // namespace foundation
