// Attributed text: a string with runs of font, colour, paragraph style, kern and underline, measured by Pango.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class TextAlignment { left, center, right, justified, natural };
enum class LineBreakMode {
  byWordWrapping,
  byCharWrapping,
  byClipping,
  byTruncatingHead,
  byTruncatingTail,
  byTruncatingMiddle
};
enum class UnderlineStyle { none = 0, single = 1, thick = 2, double_ = 9 };

struct ParagraphStyle {
  TextAlignment alignment = TextAlignment::natural;
  LineBreakMode lineBreakMode = LineBreakMode::byWordWrapping;
  Float lineSpacing = 0;
  Float paragraphSpacing = 0;
  Float firstLineHeadIndent = 0;
  Float headIndent = 0;
  /// Positive: line length from the leading margin; zero or negative: distance from the trailing margin.
  Float tailIndent = 0;
  Float minimumLineHeight = 0;
  Float maximumLineHeight = 0;
  bool operator==(const ParagraphStyle&) const = default;
};

/// An image laid out inline as one character of the text. `bounds` places it against the baseline: y is the
/// distance of its bottom above the baseline (negative lowers it); a positive x is a gap before it that the line
/// advances by too, a negative x draws it that far back over what stands before it while it still takes its whole
/// width in the line; a zero-sized bounds uses the image's size.
struct TextAttachment {
  std::optional<Image> image;
  Rect bounds;
  bool operator==(const TextAttachment&) const = default;
  /// The size it takes in the line.
  Size displaySize() const;
};

/// The character that stands for an attachment in the string (U+FFFC).
inline constexpr const char* kAttachmentCharacter = "\xEF\xBF\xBC";

struct TextAttributes {
  std::optional<Font> font;
  std::optional<Color> foregroundColor;
  std::optional<Color> backgroundColor;
  std::optional<ParagraphStyle> paragraphStyle;
  std::optional<Float> kern;
  std::optional<UnderlineStyle> underlineStyle;
  std::optional<Color> underlineColor;
  std::optional<UnderlineStyle> strikethroughStyle;
  std::optional<std::string> link;
  std::optional<TextAttachment> attachment;
  bool operator==(const TextAttributes&) const = default;
  /// Attributes set in `other` replace these.
  TextAttributes merging(const TextAttributes& other) const;
};

/// A range in UTF-16 code units, as the platform counts them.
struct TextRange {
  std::size_t location = 0;
  std::size_t length = 0;
  bool operator==(const TextRange&) const = default;
};

class AttributedString {
public:
  struct Run {
    TextRange range;
    TextAttributes attributes;
  };

  AttributedString() = default;
  explicit AttributedString(std::string text, TextAttributes attributes = {});
  /// One attachment character carrying `attachment`.
  static AttributedString withAttachment(TextAttachment attachment);

  const std::string& string() const { return text_; }
  /// Length in UTF-16 code units.
  std::size_t length() const { return length16_; }
  const std::vector<Run>& runs() const { return runs_; }

  /// Attributes in force at a UTF-16 index (none past the end).
  TextAttributes attributes(std::size_t index, TextRange* effectiveRange = nullptr) const;
  /// Replaces the attributes over `range` (clipped to the string).
  void setAttributes(const TextAttributes& attributes, TextRange range);
  /// Adds to the attributes over `range`; attributes set in `attributes` win.
  void addAttributes(const TextAttributes& attributes, TextRange range);
  void append(const AttributedString& other);
  /// The characters of `range` (clipped to the string) with their attributes.
  AttributedString attributedSubstring(TextRange range) const;
  /// A copy laid over `defaults`: the string's own attributes win wherever they are set.
  AttributedString overDefaults(const TextAttributes& defaults) const;
  /// A copy whose scalable fonts (made by `FontMetrics::scaledFont`) are scaled again for `category`.
  AttributedString scalingFonts(ContentSizeCategory category) const;

  /// Byte offset in `string()` of a UTF-16 index.
  std::size_t byteOffset(std::size_t utf16Index) const;

  /// The size of the text laid out in `constraint` (width 0 or less means unbounded); the platform's
  /// bounding rectangle with line-fragment-origin layout. Lines wrap by the paragraph style.
  Rect boundingRect(Size constraint, int numberOfLines = 0) const;
  /// Single-line size.
  Size size() const { return boundingRect({0, 0}, 0).size; }

  bool operator==(const AttributedString&) const = default;

private:
  void normalize();
  std::string text_;
  std::size_t length16_ = 0;
  std::vector<Run> runs_;
};

/// The result of laying out text in a width.
struct TextMeasurement {
  Size size;
  /// Baseline of the first and last line, from the top.
  Float firstBaseline = 0;
  Float lastBaseline = 0;
  int lineCount = 0;
};

/// Lays out `text` in `width` (0 or less: unbounded), keeping at most `numberOfLines` lines (0: all).
/// `lineBreakMode` overrides the paragraph style's; `alignment` only matters for drawing.
TextMeasurement measureText(const AttributedString& text, Float width, int numberOfLines,
                            std::optional<LineBreakMode> lineBreakMode = std::nullopt);

} // namespace ui
