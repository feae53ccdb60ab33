// Reading a small HTML fragment into attributed text: the markup that labels and text views are given.
#pragma once

#include "platform/ui/AttributedString.h"

#include <string_view>

namespace ui {

struct HTMLImportOptions {
  /// The font and colour of text that no markup styles.
  Font baseFont = Font::systemFont(12);
  Color baseColor = Color::black();
};

/// Converts `html` into attributed text. Understood: b/strong, i/em, u, br, p and div (line breaks between
/// blocks), font color, a href (the link attribute), inline style and <style> rules (element, class, universal
/// and descendant selectors; !important) for font-size, color and font-family. Unknown tags are dropped and
/// their text kept; entities are decoded; malformed markup and invalid UTF-8 never fail.
AttributedString attributedStringFromHTML(std::string_view html, const HTMLImportOptions& options = {});

} // namespace ui
