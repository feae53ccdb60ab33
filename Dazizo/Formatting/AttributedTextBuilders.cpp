#include "Dazizo/Formatting/AttributedTextBuilders.h"

#include "Dazizo/Formatting/NumberFormatting.h"
#include "Dazizo/Theme/ColorHelpers.h"
#include "platform/foundation/StringUtils.h"
#include "platform/ui/HTMLImport.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace dazizo::string_ext {

namespace {

using foundation::string_format::utf16Length;

/// "%@" becomes `word`, "%%" becomes "%"; any other "%" stays as it is. The text is never handed to a
/// printf-style formatter.
std::string substituted(std::string_view format, std::string_view word) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == '@' || format[i + 1] == '%')) {
      out += format[i + 1] == '@' ? std::string(word) : std::string("%");
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

ui::TextAttributes fontAttributes(const Font& font) {
  ui::TextAttributes attributes;
  attributes.font = font.uiFont();
  return attributes;
}

ui::AttributedString attachment(const ui::Image& image, ui::Float x, int width, int height) {
  ui::TextAttachment attached;
  attached.image = image;
  attached.bounds = ui::Rect{{x, -2}, {static_cast<ui::Float>(width), static_cast<ui::Float>(height)}};
  return ui::AttributedString::withAttachment(attached);
}

std::string closingTag(std::string_view tag) {
  std::string closing(tag);
  closing.insert(1, "/");
  return closing;
}

/// The shortest decimal text that reads back to `value`, with ".0" for whole numbers.
std::string shortestDecimal(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, error == std::errc() ? end : buffer);
  if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) {
    text += ".0";
  }
  return text;
}

} // namespace

std::optional<ui::AttributedString> replaceStringAndHighlight(std::string_view text, std::string_view word,
                                                              const ui::Color& color) {
  const std::string filled = substituted(text, word);
  const auto at = word.empty() ? std::string::npos : filled.find(word);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  ui::AttributedString result(filled);
  ui::TextAttributes coloured;
  coloured.foregroundColor = color;
  result.addAttributes(coloured, {utf16Length(std::string_view(filled).substr(0, at)), utf16Length(word)});
  return result;
}

ui::AttributedString attachImageToTheRight(std::string_view text, const ui::Image& image, int width, int height) {
  ui::AttributedString result{std::string(text)};
  result.append(attachment(image, 8, width, height));
  return result;
}

ui::AttributedString attachImageToTheLeft(std::string_view text, const ui::Image& image, int width, int height) {
  ui::AttributedString result = attachment(image, -8, width, height);
  result.append(ui::AttributedString(std::string(text)));
  return result;
}

std::optional<HtmlTaggedParts> splitHtmlTaggedString(std::string_view text, std::string_view tag) {
  if (tag.empty()) {
    return std::nullopt;
  }
  const auto open = text.find(tag);
  const std::string close = closingTag(tag);
  if (open == std::string_view::npos || text.find(close) == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view rest = text.substr(open + tag.size());
  const auto end = rest.find(close);
  if (end == std::string_view::npos) {
    return std::nullopt;
  }
  return HtmlTaggedParts{std::string(text.substr(0, open)), std::string(rest.substr(0, end)),
                         std::string(rest.substr(end + close.size()))};
}

ui::AttributedString geAttributedStringFromHtmlTaggedString(std::string_view text, std::string_view htmlTag,
                                                            const Font& tagFont, const Font& normalFont) {
  const auto parts = text.empty() ? std::nullopt : splitHtmlTaggedString(text, htmlTag);
  if (!parts) {
    return ui::AttributedString(std::string(text));
  }
  ui::AttributedString result(parts->preTagString, fontAttributes(normalFont));
  result.append(ui::AttributedString(parts->inTagString, fontAttributes(tagFont)));
  result.append(ui::AttributedString(parts->postTagString, fontAttributes(normalFont)));
  return result;
}

std::optional<PercentTaggedParts> splitPercentTaggedString(std::string_view text, std::string_view tag) {
  if (tag.empty()) {
    return std::nullopt;
  }
  const auto at = text.find(tag);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  return PercentTaggedParts{std::string(text.substr(0, at)), std::string(text.substr(at + tag.size()))};
}

ui::AttributedString geAttributedStringFromPercentTaggedString(std::string_view text, double amount,
                                                               std::string_view tag, ZMFontSizes tagFontSize,
                                                               MFColors tagStrColor, const Font& tagStrFont,
                                                               const Font& normalFont) {
  const auto parts = text.empty() ? std::nullopt : splitPercentTaggedString(text, tag);
  if (!parts) {
    return ui::AttributedString(std::string(text));
  }
  const auto amountText =
      number_format::toFormattedCurrencyRepresentation(amount, currency_visual::Default{tagFontSize},
                                                       CurrencyDecimalRepresentationType::noDecimalsRequired)
          .amountInString.value_or("");
  ui::TextAttributes amountAttributes = fontAttributes(tagStrFont);
  amountAttributes.foregroundColor = color(tagStrColor);
  ui::AttributedString result(parts->preTagString, fontAttributes(normalFont));
  result.append(ui::AttributedString(amountText, amountAttributes));
  result.append(ui::AttributedString(parts->postTagString, fontAttributes(normalFont)));
  return result;
}

std::string htmlStyleBlock(const std::optional<std::string>& family, double size, const ui::Color& color) {
  return "<style>html *{font-size: " + shortestDecimal(size) + "pt !important;color: #" +
         color_ext::toHex(color).value_or("000000") + " !important;font-family: " + family.value_or("Helvetica") +
         ", Helvetica !important;}</style> ";
}

std::optional<ui::AttributedString> htmlAttributed(std::string_view html, const std::optional<std::string>& family,
                                                   double size, const ui::Color& color) {
  return ui::attributedStringFromHTML(htmlStyleBlock(family, size, color) + std::string(html));
}

double height(std::string_view text, double withConstrainedWidth, const ui::Font& font) {
  ui::TextAttributes attributes;
  attributes.font = font;
  const ui::AttributedString measured{std::string(text), attributes};
  return std::ceil(measured.boundingRect({withConstrainedWidth, std::numeric_limits<double>::max()}).size.height);
}

double width(std::string_view text, double withConstrainedHeight, const ui::Font& font) {
  ui::TextAttributes attributes;
  attributes.font = font;
  const ui::AttributedString measured{std::string(text), attributes};
  return std::ceil(measured.boundingRect({0, withConstrainedHeight}).size.width);
}

} // namespace dazizo::string_ext
