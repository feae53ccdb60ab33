// Pango and fontconfig behind the text API. Included only by .cpp files of this module.
#pragma once

#include "platform/ui/AttributedString.h"

#include <mutex>
#include <pango/pangocairo.h>
#include <string>

namespace ui::internal {

struct FaceInfo {
  std::string postscriptName;
  std::string family;
  int weight = 400; // PangoWeight
  int style = 0;    // PangoStyle
  int stretch = 4;  // PangoStretch
  bool system = false;
};

/// Every Pango call goes through this lock: Pango's font map is not thread-safe.
std::mutex& textMutex();
/// The shared context (lock held): 1 unit = 1 point, no hinting, unrounded glyph positions.
PangoContext* sharedContext();
PangoFontDescription* newDescription(const FaceInfo& face, Float size);

struct PangoLayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, PangoLayoutDeleter>;

struct LaidOutText {
  LayoutPtr layout;
  /// Left offset of the layout box inside the width (head indent).
  Float originX = 0;
  TextMeasurement measurement;
};

/// Builds a layout (lock held). `width` <= 0 means unbounded.
LaidOutText layoutText(const AttributedString& text, Float width, int numberOfLines,
                       std::optional<LineBreakMode> lineBreakMode, std::optional<TextAlignment> alignment,
                       PangoContext* context);

} // namespace ui::internal
