// Labels: a title changed with a push, HTML in the label's own font and colour, the height a text needs, labels
// made from a theme font, and whether a label cuts its text off.
#pragma once

#include "Dazizo/Theme/Font.h"
#include "platform/ui/Label.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dazizo::label_ext {

/// Removes the label's animations, pushes the new text in from the bottom (or the top) over 0.5 s under the key
/// "transition", and sizes the label to fit it.
void titleChangeAnimate(ui::Label& label, const std::string& titleText, bool isAnimationExpectedFromBottom);

/// The HTML fragment wrapped in a span of the label's font name and size, in the label's text colour throughout
/// (colours in the markup are replaced); empty text when the fragment cannot be read.
void setHtmlStringPreservingFontStyle(ui::Label& label, std::string_view htmlString);
/// The markup that `setHtmlStringPreservingFontStyle` reads: the fragment in a span naming the font and size.
std::string fontStyledSpan(const ui::Font& font, std::string_view htmlString);
/// The height a label of `width` needs for the text (word wrapping; no font: the label's default font).
ui::Float getHeight(ui::Float width, const std::optional<ui::Font>& font, const std::string& text, int numberOfLines,
                    ui::TextAlignment textAlignment);
/// A new label of class T with the theme font, the colour and the number of lines.
template <class T = ui::Label>
std::shared_ptr<T> getLabel(const Font& font, const ui::Color& color, int numberOfLines) {
  auto label = std::make_shared<T>();
  label->setFont(font.uiFont());
  label->setNumberOfLines(numberOfLines);
  label->setTextColor(color);
  return label;
}
/// True when the label's height is less than its text needs at its width (never for empty text).
bool isTruncated(const ui::Label& label);

} // namespace dazizo::label_ext
