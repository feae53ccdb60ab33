// Attributed text built from plain text: a coloured phrase, an image beside a text, a tagged part in its own
// font, an amount in place of a marker, HTML with a forced font and colour; and how much room a text needs.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Theme/Font.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace dazizo::string_ext {

/// Puts `word` in place of a "%@" of the text ("%%" gives "%"; nothing else is a placeholder), then colours the
/// first occurrence of `word`; none when the word does not occur.
std::optional<ui::AttributedString> replaceStringAndHighlight(std::string_view text, std::string_view word,
                                                              const ui::Color& color);
/// The text followed by the image, 8 points after it and 2 points below the baseline.
ui::AttributedString attachImageToTheRight(std::string_view text, const ui::Image& image, int width, int height);
/// The image, pulled 8 points to the left and 2 points below the baseline, followed by the text.
ui::AttributedString attachImageToTheLeft(std::string_view text, const ui::Image& image, int width, int height);

struct HtmlTaggedParts {
  std::string preTagString;
  std::string inTagString;
  std::string postTagString;
};
/// The first part enclosed by `tag` and its closing tag ("/" after the tag's first character).
std::optional<HtmlTaggedParts> splitHtmlTaggedString(std::string_view text, std::string_view tag);
/// The tagged part in `tagFont`, the rest in `normalFont`, tags dropped; the whole text without attributes when
/// there is no tagged part.
ui::AttributedString geAttributedStringFromHtmlTaggedString(std::string_view text, std::string_view htmlTag,
                                                            const Font& tagFont, const Font& normalFont);

struct PercentTaggedParts {
  std::string preTagString;
  std::string postTagString;
};
std::optional<PercentTaggedParts> splitPercentTaggedString(std::string_view text, std::string_view tag);
/// The marker replaced by the amount in whole rupees, in `tagStrFont` and `tagStrColor`; the rest in `normalFont`.
ui::AttributedString geAttributedStringFromPercentTaggedString(std::string_view text, double amount,
                                                               std::string_view tag, ZMFontSizes tagFontSize,
                                                               MFColors tagStrColor, const Font& tagStrFont,
                                                               const Font& normalFont);

/// The style block that forces size, colour and family on every element of an HTML fragment.
std::string htmlStyleBlock(const std::optional<std::string>& family, double size, const ui::Color& color);
/// The HTML fragment imported with that style block in front.
std::optional<ui::AttributedString> htmlAttributed(std::string_view html, const std::optional<std::string>& family,
                                                   double size, const ui::Color& color);

/// Whole points the text needs when wrapped at `width`.
double height(std::string_view text, double withConstrainedWidth, const ui::Font& font);
/// Whole points the text needs on lines of unbounded width.
double width(std::string_view text, double withConstrainedHeight, const ui::Font& font);

} // namespace dazizo::string_ext
