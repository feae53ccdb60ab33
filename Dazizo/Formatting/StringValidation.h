// Recognisers of what users type (PAN, IFSC, UPI address, e-mail, mobile, account number) and three text tests.
#pragma once

#include "platform/foundation/StringUtils.h"

#include <optional>
#include <string_view>

namespace dazizo::string_ext {

// Each validator answers whether the whole, untrimmed text matches its one pattern.
bool isValidPanCardNumber(std::string_view text);
bool isValidIFSCCode(std::string_view text);
bool isValidVPA(std::string_view text);
bool isValidEmail(std::string_view text);
/// Ten ASCII digits starting with 6, 7, 8 or 9; nothing else.
bool isValidMobileNumber(std::string_view text);
bool isValidAccountNumber(std::string_view text);

/// Whether `pattern` matches anywhere in the text; false when it does not compile.
bool matchesRegex(std::string_view text, std::string_view pattern);
/// Empty, or only white space and line breaks.
bool containsBlankText(std::string_view text);
/// The range (UTF-16) of the first word that starts with `prefix`, without regard to case, with the spaces that
/// follow it. The prefix is pattern text, not escaped; none when it does not compile or nothing matches.
std::optional<foundation::TextRange> wordWisePrefixMatch(std::string_view text, std::string_view prefix);

} // namespace dazizo::string_ext
