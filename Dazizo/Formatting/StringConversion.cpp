#include "Dazizo/Formatting/StringConversion.h"

#include "Dazizo/Formatting/NumberFormatting.h"
#include "platform/foundation/NumberFormatter.h"
#include "platform/foundation/RegularExpression.h"
#include "platform/foundation/StringUtils.h"
#include "platform/ui/Application.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace dazizo::string_ext {

namespace {

/// Made once; a compiled expression is immutable, so all threads share it.
const foundation::RegularExpression& graphemeExpression() {
  static const auto regex = *foundation::RegularExpression::make("\\X");
  return regex;
}

/// The en_IN currency reader, made once and only read afterwards.
const foundation::NumberFormatter& currencyReader() {
  static const foundation::NumberFormatter reader = [] {
    foundation::NumberFormatter f;
    f.setLocale(foundation::Locale("en_IN"));
    f.setNumberStyle(foundation::NumberFormatter::Style::currency);
    return f;
  }();
  return reader;
}

std::string joined(const std::vector<std::string>& pieces, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    out += pieces[i];
  }
  return out;
}

} // namespace

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> result;
  for (const auto& match : graphemeExpression().matches(text)) {
    result.push_back(match.string().value_or(""));
  }
  return result;
}

std::int64_t integerValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  std::uint64_t magnitude = 0;
  bool overflow = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (!overflow) {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
      overflow = magnitude > static_cast<std::uint64_t>(max) + 1;
    }
  }
  if (negative) {
    return overflow || magnitude > static_cast<std::uint64_t>(max) ? std::numeric_limits<std::int64_t>::min()
                                                                   : -static_cast<std::int64_t>(magnitude);
  }
  return overflow || magnitude > static_cast<std::uint64_t>(max) ? max : static_cast<std::int64_t>(magnitude);
}

std::string removingWhitespacesAndNewLines(std::string_view text) {
  static const auto regex = *foundation::RegularExpression::make("(?=\\p{White_Space})\\X");
  return regex.stringByReplacingMatches(text, "").value_or(std::string(text));
}

std::optional<ui::Color> hexColor(std::string_view text) {
  std::string hex =
      foundation::string_format::uppercased(foundation::string_format::trimmingWhitespaceAndNewlines(text));
  if (!hex.empty() && hex.front() == '#') {
    hex.erase(0, 1);
  }
  if (foundation::string_format::graphemeCount(hex) != 6) {
    return std::nullopt;
  }
  // As the platform's scanner: an optional 0X prefix, then the leading hexadecimal digits.
  std::size_t at = hex.rfind("0X", 0) == 0 ? 2 : 0;
  std::uint32_t value = 0;
  for (; at < hex.size() && std::isxdigit(static_cast<unsigned char>(hex[at])); ++at) {
    const char c = hex[at];
    value =
        value * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10);
  }
  return ui::Color(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, 1.0);
}

std::optional<std::int64_t> getInt64Value(std::string_view text) {
  const auto number = currencyReader().number(text);
  if (!number || std::abs(*number) >= 9.2e18) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(*number);
}

std::optional<double> getDoubleValueRounded(std::string_view text, int toPlaces) {
  const auto number = currencyReader().number(text);
  if (!number) {
    return std::nullopt;
  }
  return number_format::rounded(*number, toPlaces);
}

ui::Color getColorFromFormattedCurrency(std::string_view text) {
  const auto number = currencyReader().number(text);
  if (!number) {
    return Colors::mf(MFColors::battleshipGrey).uiColor();
  }
  return number_format::getProfitLossNeutralColor(*number);
}

std::string getNumericText(std::string_view text) {
  static const auto regex = *foundation::RegularExpression::make("\\P{Nd}");
  return regex.stringByReplacingMatches(text, "").value_or("");
}

std::vector<std::string> getChunks(std::string_view text, int length) {
  std::vector<std::string> chunks;
  if (length <= 0) {
    return chunks;
  }
  const auto chars = characters(text);
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t start = 0; start < chars.size(); start += size) {
    chunks.push_back(joined(chars, start, std::min(start + size, chars.size())));
  }
  return chunks;
}

std::optional<foundation::JSONValue::Object> getJsonObject(std::string_view text) {
  auto value = foundation::JSONValue::parse(text);
  if (!value || !value->objectValue()) {
    return std::nullopt;
  }
  return *value->objectValue();
}

std::optional<int> getAge(std::string_view text, DateFormat dateFormat) {
  const auto born = date_ext::dateFor(std::string(rawValue(dateFormat)), std::string(text));
  if (!born) {
    return std::nullopt;
  }
  const auto years = foundation::Calendar::current().dateComponents({foundation::CalendarComponent::year}, *born,
                                                                    date_ext::getCurrentISTDate());
  return years.value(foundation::CalendarComponent::year);
}

bool canOpenUrlString(std::string_view text) {
  const auto url = foundation::URL::fromString(text);
  return url && ui::Application::shared().canOpenURL(std::string(text));
}

void makeCall(std::string_view text) {
  const std::string address = "tel://" + std::string(text);
  if (foundation::URL::fromString(address)) {
    ui::Application::shared().open(address);
  }
}

std::optional<foundation::URL> fromStringWithNoSchemeToUrlWithScheme(std::string_view text) {
  const std::string lower = foundation::string_format::lowercased(text);
  if (lower.starts_with("http://") || lower.starts_with("https://")) {
    return foundation::URL::fromString(text);
  }
  return foundation::URL::fromString("http://" + std::string(text));
}

std::optional<std::string> getYoutubeVideoID(std::string_view text) {
  static const auto regex = foundation::RegularExpression::make(
      "((?<=(v|V|vi)/)|(?<=be/)|(?<=(\\?|\\&)v=)|(?<=vi=)|(?<=/u/[0-9_]/)|(?<=embed/))([\\w-]++)",
      {foundation::RegexOption::caseInsensitive});
  const auto isIdentifier = [](std::string_view candidate) {
    return foundation::string_format::graphemeCount(candidate) == 11;
  };
  if (regex) {
    if (const auto match = regex->firstMatch(text)) {
      const std::string found = match->string().value_or("");
      return isIdentifier(found) ? std::optional(found) : std::nullopt;
    }
  }
  return isIdentifier(text) ? std::optional(std::string(text)) : std::nullopt;
}

std::optional<std::string> getStarredString(std::string_view text, std::optional<int> leadingCharToShow,
                                            std::optional<int> trailingCharToShow) {
  const int leading = leadingCharToShow.value_or(0);
  const int trailing = trailingCharToShow.value_or(0);
  const auto chars = characters(text);
  if (leading < 0 || trailing < 0 ||
      static_cast<std::size_t>(leading) + static_cast<std::size_t>(trailing) >= chars.size()) {
    return std::nullopt;
  }
  const std::size_t hiddenEnd = chars.size() - static_cast<std::size_t>(trailing);
  std::string out = joined(chars, 0, static_cast<std::size_t>(leading));
  out.append(hiddenEnd - static_cast<std::size_t>(leading), '*');
  out += joined(chars, hiddenEnd, chars.size());
  return out;
}

std::string maskAsAccountNumber(std::string_view text) {
  return getStarredString(text, 2, 4).value_or(std::string(text));
}

std::string encryptBankAccount(std::string_view text, bool isTitlePrefixRequired) {
  const auto chars = characters(text);
  const std::size_t n = chars.size();
  if (n < 2) {
    return "";
  }
  const std::string tail = joined(chars, n >= 4 ? n - 4 : 0, n);
  std::string body;
  if (n >= 8) {
    body = joined(chars, 0, 2) + std::string(n - 6, 'X') + tail;
  } else {
    body = tail;
  }
  return isTitlePrefixRequired ? "A/c No.  " + body : body;
}

} // namespace dazizo::string_ext
