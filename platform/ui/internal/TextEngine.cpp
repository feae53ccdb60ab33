#include "platform/ui/internal/TextEngine.h"

#include "platform/ui/internal/CairoDraw.h"

#include <cmath>
#include <map>
#include <pango/pangofc-fontmap.h>

namespace ui::internal {

std::mutex& textMutex() {
  static std::mutex m;
  return m;
}

namespace {

// Attachments are shape attributes carrying a copy of their attachment; Pango calls this to draw them with the
// current point on the baseline at the start of the character.
void drawAttachment(cairo_t* cr, PangoAttrShape* attr, gboolean doPath, gpointer) {
  const auto* attachment = static_cast<const TextAttachment*>(attr->data);
  if (doPath || !attachment || !attachment->image) {
    return;
  }
  double x = 0, y = 0;
  cairo_get_current_point(cr, &x, &y);
  const Size size = attachment->displaySize();
  const Rect rect(x + attachment->bounds.origin.x, y - attachment->bounds.origin.y - size.height, size.width,
                  size.height);
  cairo_save(cr);
  cairo_new_path(cr);
  drawImage(cr, *attachment->image, rect, std::nullopt);
  cairo_restore(cr);
}

gpointer copyAttachment(gconstpointer data) {
  return new TextAttachment(*static_cast<const TextAttachment*>(data));
}
void freeAttachment(gpointer data) {
  delete static_cast<TextAttachment*>(data);
}

} // namespace

PangoContext* sharedContext() {
  static PangoContext* context = [] {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* c = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(c, 72);
    pango_context_set_round_glyph_positions(c, FALSE);
    pango_context_set_language(c, pango_language_from_string("en"));
    pango_cairo_context_set_shape_renderer(c, drawAttachment, nullptr, nullptr);
    return c;
  }();
  return context;
}

PangoFontDescription* newDescription(const FaceInfo& face, Float size) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, face.family.c_str());
  pango_font_description_set_weight(d, static_cast<PangoWeight>(face.weight));
  pango_font_description_set_style(d, static_cast<PangoStyle>(face.style));
  pango_font_description_set_stretch(d, static_cast<PangoStretch>(face.stretch));
  pango_font_description_set_absolute_size(d, std::max(size, 0.01) * PANGO_SCALE);
  return d;
}

namespace {

int units(Float v) {
  return static_cast<int>(std::lround(v * PANGO_SCALE));
}
Float points(int v) {
  return static_cast<Float>(v) / PANGO_SCALE;
}

guint16 channel(Float v) {
  return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535));
}

PangoUnderline underline(UnderlineStyle s) {
  switch (s) {
  case UnderlineStyle::none:
    return PANGO_UNDERLINE_NONE;
  case UnderlineStyle::single:
  case UnderlineStyle::thick:
    return PANGO_UNDERLINE_SINGLE;
  case UnderlineStyle::double_:
    return PANGO_UNDERLINE_DOUBLE;
  }
  return PANGO_UNDERLINE_NONE;
}

void insert(PangoAttrList* list, PangoAttribute* a, std::size_t start, std::size_t end) {
  a->start_index = static_cast<guint>(start);
  a->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, a);
}

} // namespace

LaidOutText layoutText(const AttributedString& text, Float width, int numberOfLines,
                       std::optional<LineBreakMode> lineBreakMode, std::optional<TextAlignment> alignment,
                       PangoContext* context) {
  LaidOutText out;
  out.layout.reset(pango_layout_new(context));
  PangoLayout* layout = out.layout.get();
  const std::string& s = text.string();
  pango_layout_set_text(layout, s.data(), static_cast<int>(s.size()));

  const TextAttributes first = text.attributes(0);
  const ParagraphStyle para = first.paragraphStyle.value_or(ParagraphStyle{});
  const Font baseFont = first.font.value_or(Font::systemFont(17));

  PangoFontDescription* desc = newDescription(baseFont.face(), baseFont.pointSize());
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);

  PangoAttrList* list = pango_attr_list_new();
  for (const AttributedString::Run& run : text.runs()) {
    const std::size_t b0 = text.byteOffset(run.range.location);
    const std::size_t b1 = text.byteOffset(run.range.location + run.range.length);
    const TextAttributes& a = run.attributes;
    if (a.font) {
      PangoFontDescription* d = newDescription(a.font->face(), a.font->pointSize());
      insert(list, pango_attr_font_desc_new(d), b0, b1);
      pango_font_description_free(d);
    }
    if (a.foregroundColor) {
      const Color c = a.foregroundColor->cgColor();
      insert(
          list,
          pango_attr_foreground_new(channel(c.redComponent()), channel(c.greenComponent()), channel(c.blueComponent())),
          b0, b1);
      insert(list, pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(c.alphaComponent()))), b0, b1);
    }
    if (a.backgroundColor) {
      const Color c = a.backgroundColor->cgColor();
      insert(
          list,
          pango_attr_background_new(channel(c.redComponent()), channel(c.greenComponent()), channel(c.blueComponent())),
          b0, b1);
      insert(list, pango_attr_background_alpha_new(std::max<guint16>(1, channel(c.alphaComponent()))), b0, b1);
    }
    if (a.kern && *a.kern != 0) {
      insert(list, pango_attr_letter_spacing_new(units(*a.kern)), b0, b1);
    }
    if (a.underlineStyle && *a.underlineStyle != UnderlineStyle::none) {
      insert(list, pango_attr_underline_new(underline(*a.underlineStyle)), b0, b1);
      if (a.underlineColor) {
        const Color c = a.underlineColor->cgColor();
        insert(list,
               pango_attr_underline_color_new(channel(c.redComponent()), channel(c.greenComponent()),
                                              channel(c.blueComponent())),
               b0, b1);
      }
    }
    if (a.strikethroughStyle && *a.strikethroughStyle != UnderlineStyle::none) {
      insert(list, pango_attr_strikethrough_new(TRUE), b0, b1);
    }
    if (a.attachment) {
      // Only the attachment characters become the image; other text under the attribute stays text.
      const Size size = a.attachment->displaySize();
      // A positive x is a gap before the image that the line advances by; a negative x only moves the image
      // back over what stands before it, and the image still takes its whole width, so text never covers it.
      PangoRectangle box{0, units(-(a.attachment->bounds.origin.y + size.height)),
                         units(std::max<Float>(0, a.attachment->bounds.origin.x) + size.width), units(size.height)};
      const std::string_view marker(kAttachmentCharacter);
      for (std::size_t at = s.find(marker, b0); at != std::string::npos && at + marker.size() <= b1;
           at = s.find(marker, at + marker.size())) {
        insert(list,
               pango_attr_shape_new_with_data(&box, &box, new TextAttachment(*a.attachment), copyAttachment,
                                              freeAttachment),
               at, at + marker.size());
      }
    }
  }
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);

  // Geometry of the paragraph: indents narrow the box, the first line indents relative to the rest.
  Float boxWidth = width;
  if (width > 0) {
    const Float tail = para.tailIndent > 0 ? width - para.tailIndent : -para.tailIndent;
    boxWidth = std::max<Float>(1, width - para.headIndent - tail);
    pango_layout_set_width(layout, units(boxWidth));
  } else {
    pango_layout_set_width(layout, -1);
  }
  out.originX = para.headIndent;
  pango_layout_set_indent(layout, units(para.firstLineHeadIndent - para.headIndent));
  // Lines are as tall as the font says, leading included, as the platform lays them out; the paragraph's line
  // spacing comes on top (Pango ignores plain spacing once a line-spacing factor is set, so fold it in).
  Float leading = 0;
  Float baseHeight = 0;
  static std::map<std::pair<std::string, Float>, std::pair<Float, Float>> cache; // guarded by textMutex
  auto fontLeading = [&](const Font& f) {
    const auto key = std::make_pair(f.fontName(), f.pointSize());
    if (const auto hit = cache.find(key); hit != cache.end()) {
      return hit->second;
    }
    PangoFontDescription* d = newDescription(f.face(), f.pointSize());
    PangoFontMetrics* fm = pango_context_get_metrics(context, d, nullptr);
    const int height = pango_font_metrics_get_height(fm);
    const int lead = height - pango_font_metrics_get_ascent(fm) - pango_font_metrics_get_descent(fm);
    pango_font_metrics_unref(fm);
    pango_font_description_free(d);
    return cache[key] = std::make_pair(points(height), std::max<Float>(0, points(lead)));
  };
  std::tie(baseHeight, leading) = fontLeading(baseFont);
  for (const AttributedString::Run& run : text.runs()) {
    if (run.attributes.font) {
      leading = std::max(leading, fontLeading(*run.attributes.font).second);
    }
  }
  const Float factor = baseHeight > 0 ? (baseHeight + para.lineSpacing) / baseHeight : 1;
  pango_layout_set_line_spacing(layout, static_cast<float>(factor));

  const LineBreakMode mode = lineBreakMode.value_or(para.lineBreakMode);
  pango_layout_set_wrap(layout, mode == LineBreakMode::byCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
  const bool truncates = mode == LineBreakMode::byTruncatingHead || mode == LineBreakMode::byTruncatingTail ||
                         mode == LineBreakMode::byTruncatingMiddle;
  if (truncates && width > 0) {
    pango_layout_set_ellipsize(layout, mode == LineBreakMode::byTruncatingHead     ? PANGO_ELLIPSIZE_START
                                       : mode == LineBreakMode::byTruncatingMiddle ? PANGO_ELLIPSIZE_MIDDLE
                                                                                   : PANGO_ELLIPSIZE_END);
    // A negative height keeps that many lines and ellipsizes the last one.
    pango_layout_set_height(layout, numberOfLines > 0 ? -numberOfLines : -1000000);
  }

  switch (alignment.value_or(para.alignment)) {
  case TextAlignment::center:
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    break;
  case TextAlignment::right:
    pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
    break;
  case TextAlignment::justified:
    pango_layout_set_justify(layout, TRUE);
    break;
  case TextAlignment::left:
  case TextAlignment::natural:
    pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    break;
  }

  // Measure the lines that are kept.
  const int total = pango_layout_get_line_count(layout);
  const int kept = numberOfLines > 0 ? std::min(total, numberOfLines) : total;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  Float maxRight = 0, bottom = 0;
  int index = 0;
  do {
    if (index >= kept) {
      break;
    }
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    const Float baseline = points(pango_layout_iter_get_baseline(it));
    if (index == 0) {
      out.measurement.firstBaseline = baseline;
    }
    out.measurement.lastBaseline = baseline;
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
    PangoRectangle lineLogical;
    pango_layout_line_get_extents(line, nullptr, &lineLogical);
    const Float indent = index == 0 ? para.firstLineHeadIndent - para.headIndent : 0;
    maxRight = std::max(maxRight, points(lineLogical.width) + std::max<Float>(0, indent));
    bottom = points(logical.y + logical.height);
    ++index;
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  if (s.empty()) {
    out.measurement.size = {0, 0};
    out.measurement.lineCount = 0;
    return out;
  }
  // The last line keeps the leading below it, as every other line does.
  bottom += leading;
  out.measurement.lineCount = kept;
  out.measurement.size = {maxRight + para.headIndent, bottom};
  return out;
}

} // namespace ui::internal
