// Text laid out line by line around excluded areas (a text container's exclusion paths). Included only by .cpp
// files of this module.
#pragma once

#include "platform/ui/AttributedString.h"

#include <optional>
#include <vector>

namespace ui::internal {

/// One piece of a line: where it is drawn (container coordinates) and the characters it holds.
struct LineFragment {
  Rect rect;
  TextRange range;
};

struct FlowedText {
  std::vector<LineFragment> fragments;
  /// From the container's top to the bottom of the last line.
  Float height = 0;
};

/// Fills `width` from the top, line by line; on each line the free stretches left by `exclusions` are filled from
/// left to right, each inset by `padding` at both ends. A paragraph break ends the line. Stretches narrower than
/// half a line's height are skipped; a line with none moves below the exclusion that blocks it.
FlowedText flowText(const AttributedString& text, Float width, const std::vector<Rect>& exclusions, Float padding,
                    std::optional<LineBreakMode> lineBreakMode);

/// The UTF-16 index of the character under `point` (container coordinates) when the text is laid out as
/// `flowText` does it (without exclusions: one block of `width` less the padding); none off the characters.
std::optional<std::size_t> characterIndexAt(const AttributedString& text, Float width,
                                            const std::vector<Rect>& exclusions, Float padding,
                                            std::optional<LineBreakMode> lineBreakMode, Point point);

} // namespace ui::internal
