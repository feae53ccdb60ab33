// Small conversions of texts from users and the server: numbers and colours out of texts, digits, pieces, JSON,
// ages, URLs and calls, video identifiers, and masking of account numbers for display.
#pragma once

#include "Dazizo/Formatting/DateFormatting.h"
#include "platform/foundation/JSONValue.h"
#include "platform/foundation/URL.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dazizo::string_ext {

/// The Indian rupee sign, U+20B9.
inline constexpr std::string_view rupeeSymbol = "\u20B9";
/// One no-break space, U+00A0.
inline constexpr std::string_view space = "\u00A0";

/// The user-perceived characters of the text, in order.
std::vector<std::string> characters(std::string_view text);

/// The decimal integer at the start (after white space, with an optional sign); 0 when there is none; the largest
/// or smallest integer beyond the range.
std::int64_t integerValue(std::string_view text);
std::string removingWhitespacesAndNewLines(std::string_view text);
/// Six hexadecimal digits, with or without "#", white space around ignored; opaque.
std::optional<ui::Color> hexColor(std::string_view text);
/// Amounts written in en_IN rupees ("₹1,234.50").
std::optional<std::int64_t> getInt64Value(std::string_view text);
std::optional<double> getDoubleValueRounded(std::string_view text, int toPlaces);
/// The profit, loss or neutral colour of the amount; neutral when the text is not an amount.
ui::Color getColorFromFormattedCurrency(std::string_view text);
/// Only the decimal digits (of any script).
std::string getNumericText(std::string_view text);
/// Pieces of `length` characters, the last one shorter; empty for an empty text or a length of 0 or less.
std::vector<std::string> getChunks(std::string_view text, int length);
/// The JSON object the text holds; none for any other JSON or for text that is not JSON.
std::optional<foundation::JSONValue::Object> getJsonObject(std::string_view text);
/// Whole years from the date the text names (in `dateFormat`) to now in IST.
std::optional<int> getAge(std::string_view text, DateFormat dateFormat);
bool canOpenUrlString(std::string_view text);
/// Opens "tel://" followed by the text.
void makeCall(std::string_view text);
/// The text as a URL, with "http://" in front unless it starts with http:// or https:// (any case).
std::optional<foundation::URL> fromStringWithNoSchemeToUrlWithScheme(std::string_view text);
/// The 11-character identifier of a video link, or a bare 11-character text; none otherwise.
std::optional<std::string> getYoutubeVideoID(std::string_view text);
/// The first and last characters shown, each one between replaced by "*"; none when nothing would be hidden
/// or a count is negative.
std::optional<std::string> getStarredString(std::string_view text, std::optional<int> leadingCharToShow,
                                            std::optional<int> trailingCharToShow);
/// Two leading and four trailing characters shown; short texts unchanged.
std::string maskAsAccountNumber(std::string_view text);
/// "A/c No.  12XXXXXX3456"-style masking for display; nothing is encrypted.
std::string encryptBankAccount(std::string_view text, bool isTitlePrefixRequired);

} // namespace dazizo::string_ext
