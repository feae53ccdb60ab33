// Styled runs of text joined into one attributed string: a run, its style, and the two ways of joining.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Theme/Font.h"
#include "platform/ui/AttributedString.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dazizo {

struct TextStyle {
  Colors color;
  Font font;
  /// None: the platform's line height.
  std::optional<ui::Float> lineHeight = std::nullopt;
  ui::TextAlignment alignment = ui::TextAlignment::left;

  /// Paragraph style (truncating the tail, the alignment, the line height when given), colour and font, resolved
  /// at each read.
  ui::TextAttributes attributes() const;
};

struct TextElement {
  TextElement(std::string text, std::optional<TextStyle> style = std::nullopt)
      : text(std::move(text)), style(std::move(style)) {}
  std::string text;
  /// None: plain text without attributes.
  std::optional<TextStyle> style;
};

// What converts to an attributed string: a run, a finished attributed string, or an optional of either (none
// gives the empty string).
inline ui::AttributedString attributedString(const ui::AttributedString& text) {
  return text;
}
ui::AttributedString attributedString(const TextElement& element);
template <class T>
ui::AttributedString attributedString(const std::optional<T>& value) {
  return value ? attributedString(*value) : ui::AttributedString();
}

template <class T>
concept ConvertibleToAttributedString = requires(const T& value) {
  { attributedString(value) } -> std::same_as<ui::AttributedString>;
};

/// The left text followed by the right one, each keeping its attributes.
template <ConvertibleToAttributedString L, ConvertibleToAttributedString R>
ui::AttributedString operator+(const L& left, const R& right) {
  ui::AttributedString joined = attributedString(left);
  joined.append(attributedString(right));
  return joined;
}

/// The texts in order with `separator` (without attributes) between neighbours.
template <ConvertibleToAttributedString T>
ui::AttributedString joined(const std::vector<T>& elements, std::string_view separator) {
  ui::AttributedString result;
  const ui::AttributedString between{std::string(separator)};
  for (std::size_t i = 0; i < elements.size(); ++i) {
    result.append(attributedString(elements[i]));
    if (i + 1 < elements.size()) {
      result.append(between);
    }
  }
  return result;
}

} // namespace dazizo
