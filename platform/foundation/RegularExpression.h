// Regular expressions with ICU syntax (look-behind, possessive quantifiers, Unicode properties), reporting
// positions in UTF-16 units as the phone platform does.
#pragma once

#include "platform/foundation/StringUtils.h"

#include <cstdint>
#include <expected>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

enum class RegexOption : std::uint8_t {
  caseInsensitive,
  allowCommentsAndWhitespace,
  ignoreMetacharacters, ///< the whole pattern is literal text
  dotMatchesLineSeparators,
  anchorsMatchLines, ///< ^ and $ match at line starts and ends
  useUnixLineSeparators,
  useUnicodeWordBoundaries,
};

class RegexOptions {
public:
  constexpr RegexOptions() = default;
  constexpr RegexOptions(std::initializer_list<RegexOption> list) {
    for (auto o : list) {
      bits_ |= 1u << static_cast<unsigned>(o);
    }
  }
  constexpr bool contains(RegexOption o) const { return (bits_ & (1u << static_cast<unsigned>(o))) != 0; }

private:
  std::uint32_t bits_ = 0;
};

/// Why a pattern or a replacement template was refused.
struct RegexError {
  std::string message; ///< ICU's name for the fault, e.g. "U_REGEX_MISMATCHED_PAREN"
  int offset = -1;     ///< UTF-16 offset in the pattern where it was found, when known
};

/// One match: range 0 is the whole match, range n the n-th capture group (`notFound` when it took no part).
struct TextCheckingResult {
  std::vector<TextRange> ranges;
  std::vector<std::optional<std::string>> strings; ///< the text of each range, absent when not found

  std::size_t numberOfRanges() const { return ranges.size(); }
  TextRange range(std::size_t index = 0) const { return index < ranges.size() ? ranges[index] : TextRange{}; }
  std::optional<std::string> string(std::size_t index = 0) const {
    return index < strings.size() ? strings[index] : std::nullopt;
  }
};

/// A compiled pattern; immutable, so one object may be used from several threads.
class RegularExpression {
public:
  /// The compiled pattern, or why it does not compile.
  static std::expected<RegularExpression, RegexError> make(std::string_view pattern, RegexOptions options = {});

  const std::string& pattern() const { return pattern_; }
  RegexOptions options() const { return options_; }
  std::size_t numberOfCaptureGroups() const;

  /// Each search looks in `range` (UTF-16 units) of `text`, or the whole text when none is given; a range that
  /// does not fit the text finds nothing.
  std::vector<TextCheckingResult> matches(std::string_view text, std::optional<TextRange> range = {}) const;
  std::optional<TextCheckingResult> firstMatch(std::string_view text, std::optional<TextRange> range = {}) const;
  std::size_t numberOfMatches(std::string_view text, std::optional<TextRange> range = {}) const;
  /// `notFound` when there is no match.
  TextRange rangeOfFirstMatch(std::string_view text, std::optional<TextRange> range = {}) const;

  /// `text` with every match in `range` replaced by `replacementTemplate`, where $0 is the match, $1... the
  /// groups and a backslash escapes the next character. A template naming a group that does not exist is
  /// refused.
  std::expected<std::string, RegexError> stringByReplacingMatches(std::string_view text,
                                                                  std::string_view replacementTemplate,
                                                                  std::optional<TextRange> range = {}) const;

  /// `text` with every metacharacter escaped, so it matches itself as a pattern.
  static std::string escapedPattern(std::string_view text);
  /// `text` with $ and \ escaped, so it is inserted literally as a template.
  static std::string escapedTemplate(std::string_view text);

  struct Impl;

private:
  RegularExpression(std::string pattern, RegexOptions options, std::shared_ptr<const Impl> impl)
      : pattern_(std::move(pattern)), options_(options), impl_(std::move(impl)) {}

  std::string pattern_;
  RegexOptions options_;
  std::shared_ptr<const Impl> impl_;
};

} // namespace foundation
