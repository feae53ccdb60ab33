#include "platform/ui/internal/TextFlow.h"

#include "platform/ui/internal/TextEngine.h"

#include <algorithm>
#include <limits>

namespace ui::internal {

namespace {

struct Stretch {
  Float minX;
  Float maxX;
};

/// The parts of [0, width] that no exclusion covers between `top` and `bottom`, left to right.
std::vector<Stretch> freeStretches(Float top, Float bottom, Float width, const std::vector<Rect>& exclusions) {
  std::vector<Stretch> free{{0, width}};
  for (const Rect& r : exclusions) {
    if (r.isEmpty() || r.maxY() <= top || r.minY() >= bottom) {
      continue;
    }
    std::vector<Stretch> next;
    for (const Stretch& s : free) {
      if (r.maxX() <= s.minX || r.minX() >= s.maxX) {
        next.push_back(s);
        continue;
      }
      if (r.minX() > s.minX) {
        next.push_back({s.minX, r.minX()});
      }
      if (r.maxX() < s.maxX) {
        next.push_back({r.maxX(), s.maxX});
      }
    }
    free = std::move(next);
  }
  return free;
}

/// The top of the next line when nothing fits between `top` and `bottom`: the nearest bottom edge of an
/// exclusion reaching into the line; none when no exclusion does (the width itself is too small).
std::optional<Float> belowBlockingExclusion(Float top, Float bottom, const std::vector<Rect>& exclusions) {
  std::optional<Float> next;
  for (const Rect& r : exclusions) {
    if (!r.isEmpty() && r.maxY() > top && r.minY() < bottom) {
      next = std::min(next.value_or(std::numeric_limits<Float>::max()), r.maxY());
    }
  }
  return next;
}

std::size_t utf16Units(const std::string& s, std::size_t bytes) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < bytes && i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    units += length == 4 ? 2 : 1;
    i += length;
  }
  return units;
}

struct LineBreak {
  std::size_t units = 0; // characters the line takes, its paragraph break included
  bool endsParagraph = false;
  bool splitsWord = false; // the stretch could not hold the first word whole
};

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// How much of `text` the first line holds when laid out in `width`.
LineBreak firstLine(const AttributedString& text, Float width, std::optional<LineBreakMode> mode) {
  std::lock_guard lock(textMutex());
  const LaidOutText laid = layoutText(text, width, 0, mode, std::nullopt, sharedContext());
  PangoLayout* layout = laid.layout.get();
  const std::string& s = text.string();
  if (pango_layout_get_line_count(layout) < 2) {
    return {text.length(), false};
  }
  const auto next = static_cast<std::size_t>(pango_layout_get_line_readonly(layout, 1)->start_index);
  const bool paragraph = next > 0 && (s[next - 1] == '\n' || s[next - 1] == '\r');
  const bool splitsWord = next > 0 && next < s.size() && !isSpace(s[next - 1]) && !isSpace(s[next]) &&
                          std::none_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(next), isSpace);
  return {std::max<std::size_t>(1, utf16Units(s, next)), paragraph, splitsWord};
}

Float lineHeight(const AttributedString& rest, Float width, std::optional<LineBreakMode> mode) {
  return std::max<Float>(1, measureText(rest, width, 1, mode).size.height);
}

} // namespace

FlowedText flowText(const AttributedString& text, Float width, const std::vector<Rect>& exclusions, Float padding,
                    std::optional<LineBreakMode> lineBreakMode) {
  FlowedText out;
  std::size_t position = 0;
  Float y = 0;
  while (position < text.length()) {
    const AttributedString rest = text.attributedSubstring({position, text.length() - position});
    const Float height = lineHeight(rest, std::max<Float>(1, width - 2 * padding), lineBreakMode);
    const auto stretches = freeStretches(y, y + height, width, exclusions);
    // Beside an exclusion a stretch takes only whole words; a line with nothing in the way breaks a word that is
    // wider than the container.
    const bool crowded = stretches.size() != 1 || stretches.front().maxX - stretches.front().minX < width;
    bool placedAny = false;
    for (const Stretch& stretch : stretches) {
      const Float inner = stretch.maxX - stretch.minX - 2 * padding;
      if (inner < height / 2 || position >= text.length()) {
        continue;
      }
      const LineBreak line =
          firstLine(text.attributedSubstring({position, text.length() - position}), inner, lineBreakMode);
      if (line.splitsWord && crowded) {
        continue;
      }
      out.fragments.push_back({Rect(stretch.minX + padding, y, inner, height), {position, line.units}});
      position += line.units;
      placedAny = true;
      if (line.endsParagraph) {
        break;
      }
    }
    if (!placedAny) {
      const auto below = belowBlockingExclusion(y, y + height, exclusions);
      if (!below || *below <= y) {
        break; // nothing can ever fit: the width itself is too narrow
      }
      y = *below;
      continue;
    }
    y += height;
  }
  out.height = y;
  return out;
}

std::optional<std::size_t> characterIndexAt(const AttributedString& text, Float width,
                                            const std::vector<Rect>& exclusions, Float padding,
                                            std::optional<LineBreakMode> lineBreakMode, Point point) {
  LineFragment block{Rect(padding, 0, std::max<Float>(1, width - 2 * padding), std::numeric_limits<Float>::max()),
                     {0, text.length()}};
  if (!exclusions.empty()) {
    const FlowedText flowed = flowText(text, width, exclusions, padding, lineBreakMode);
    const auto hit = std::ranges::find_if(flowed.fragments, [&](const LineFragment& f) { return f.rect.contains(point); });
    if (hit == flowed.fragments.end()) {
      return std::nullopt;
    }
    block = *hit;
  }
  const AttributedString piece = text.attributedSubstring(block.range);
  std::lock_guard lock(textMutex());
  const LaidOutText laid = layoutText(piece, block.rect.width(), 0, lineBreakMode, std::nullopt, sharedContext());
  int byteIndex = 0;
  int trailing = 0;
  const bool inside = pango_layout_xy_to_index(
      laid.layout.get(), static_cast<int>((point.x - block.rect.minX() - laid.originX) * PANGO_SCALE),
      static_cast<int>((point.y - block.rect.minY()) * PANGO_SCALE), &byteIndex, &trailing);
  if (!inside) {
    return std::nullopt;
  }
  return block.range.location + utf16Units(piece.string(), static_cast<std::size_t>(byteIndex));
}

} // namespace ui::internal
