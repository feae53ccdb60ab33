#include "platform/ui/AttributedString.h"

#include "platform/ui/internal/TextEngine.h"

#include <cmath>

namespace ui {

namespace {

// UTF-16 length of the UTF-8 sequence starting with `lead`.
std::size_t utf16Units(unsigned char lead) {
  return (lead & 0xF8) == 0xF0 ? 2 : 1;
}
std::size_t utf8Bytes(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    return 2;
  }
  if ((lead & 0xF0) == 0xE0) {
    return 3;
  }
  if ((lead & 0xF8) == 0xF0) {
    return 4;
  }
  return 1;
}

std::size_t utf16Length(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    n += utf16Units(lead);
    i += utf8Bytes(lead);
  }
  return n;
}

} // namespace

TextAttributes TextAttributes::merging(const TextAttributes& o) const {
  TextAttributes r = *this;
  auto take = [](auto& dst, const auto& src) {
    if (src) {
      dst = src;
    }
  };
  take(r.font, o.font);
  take(r.foregroundColor, o.foregroundColor);
  take(r.backgroundColor, o.backgroundColor);
  take(r.paragraphStyle, o.paragraphStyle);
  take(r.kern, o.kern);
  take(r.underlineStyle, o.underlineStyle);
  take(r.underlineColor, o.underlineColor);
  take(r.strikethroughStyle, o.strikethroughStyle);
  take(r.link, o.link);
  take(r.attachment, o.attachment);
  return r;
}

AttributedString::AttributedString(std::string text, TextAttributes attributes)
    : text_(std::move(text)), length16_(utf16Length(text_)) {
  if (length16_ > 0) {
    runs_.push_back({{0, length16_}, std::move(attributes)});
  }
}

Size TextAttachment::displaySize() const {
  if (bounds.size.width != 0 || bounds.size.height != 0 || !image) {
    return bounds.size;
  }
  return image->size();
}

AttributedString AttributedString::withAttachment(TextAttachment attachment) {
  return AttributedString(kAttachmentCharacter, TextAttributes{.attachment = std::move(attachment)});
}

std::size_t AttributedString::byteOffset(std::size_t index) const {
  std::size_t units = 0, i = 0;
  while (i < text_.size() && units < index) {
    const auto lead = static_cast<unsigned char>(text_[i]);
    units += utf16Units(lead);
    i += utf8Bytes(lead);
  }
  return std::min(i, text_.size());
}

TextAttributes AttributedString::attributes(std::size_t index, TextRange* effective) const {
  for (const Run& r : runs_) {
    if (index >= r.range.location && index < r.range.location + r.range.length) {
      if (effective) {
        *effective = r.range;
      }
      return r.attributes;
    }
  }
  if (effective) {
    *effective = {index, 0};
  }
  return {};
}

void AttributedString::normalize() {
  std::vector<Run> merged;
  for (Run& r : runs_) {
    if (r.range.length == 0) {
      continue;
    }
    if (!merged.empty() && merged.back().attributes == r.attributes) {
      merged.back().range.length += r.range.length;
    } else {
      merged.push_back(std::move(r));
    }
  }
  runs_ = std::move(merged);
}

void AttributedString::setAttributes(const TextAttributes& attributes, TextRange range) {
  addAttributes(attributes, range); // split first, then overwrite
  const std::size_t end = std::min(range.location + range.length, length16_);
  for (Run& r : runs_) {
    if (r.range.location >= range.location && r.range.location + r.range.length <= end) {
      r.attributes = attributes;
    }
  }
  normalize();
}

void AttributedString::addAttributes(const TextAttributes& attributes, TextRange range) {
  const std::size_t start = std::min(range.location, length16_);
  const std::size_t end = std::min(range.location + range.length, length16_);
  if (start >= end) {
    return;
  }
  std::vector<Run> out;
  for (const Run& r : runs_) {
    const std::size_t r0 = r.range.location, r1 = r.range.location + r.range.length;
    const std::size_t a = std::max(r0, start), b = std::min(r1, end);
    if (a >= b) {
      out.push_back(r);
      continue;
    }
    if (r0 < a) {
      out.push_back({{r0, a - r0}, r.attributes});
    }
    out.push_back({{a, b - a}, r.attributes.merging(attributes)});
    if (b < r1) {
      out.push_back({{b, r1 - b}, r.attributes});
    }
  }
  runs_ = std::move(out);
  normalize();
}

void AttributedString::append(const AttributedString& other) {
  const std::size_t offset = length16_;
  text_ += other.text_;
  length16_ += other.length16_;
  for (Run r : other.runs_) {
    r.range.location += offset;
    runs_.push_back(std::move(r));
  }
  normalize();
}

AttributedString AttributedString::attributedSubstring(TextRange range) const {
  const std::size_t start = std::min(range.location, length16_);
  const std::size_t end = std::min(start + range.length, length16_);
  AttributedString out;
  out.text_ = text_.substr(byteOffset(start), byteOffset(end) - byteOffset(start));
  out.length16_ = end - start;
  for (const Run& r : runs_) {
    const std::size_t a = std::max(r.range.location, start);
    const std::size_t b = std::min(r.range.location + r.range.length, end);
    if (a < b) {
      out.runs_.push_back({{a - start, b - a}, r.attributes});
    }
  }
  out.normalize();
  return out;
}

AttributedString AttributedString::scalingFonts(ContentSizeCategory category) const {
  AttributedString out = *this;
  for (Run& run : out.runs_) {
    if (run.attributes.font) {
      run.attributes.font = run.attributes.font->scaledForContentSizeCategory(category);
    }
  }
  out.normalize();
  return out;
}

Rect AttributedString::boundingRect(Size constraint, int numberOfLines) const {
  const TextMeasurement m = measureText(*this, constraint.width, numberOfLines);
  return Rect({0, 0}, m.size);
}

TextMeasurement measureText(const AttributedString& text, Float width, int numberOfLines,
                            std::optional<LineBreakMode> lineBreakMode) {
  if (text.length() == 0) {
    return {};
  }
  std::lock_guard lock(internal::textMutex());
  return internal::layoutText(text, width, numberOfLines, lineBreakMode, std::nullopt, internal::sharedContext())
      .measurement;
}

AttributedString AttributedString::overDefaults(const TextAttributes& defaults) const {
  AttributedString out(text_, defaults);
  for (const auto& run : runs_) {
    out.addAttributes(run.attributes, run.range);
  }
  return out;
}

} // namespace ui
