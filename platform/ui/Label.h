// A label: text or attributed text in a font and colour, measured by Pango for its intrinsic size.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

class Label : public View {
public:
  Label();
  explicit Label(const Rect& frame);

  const std::string& text() const { return text_.string(); }
  void setText(std::string text);
  /// The text with the label's font, colour, alignment and line-break mode where it sets none.
  AttributedString attributedText() const;
  void setAttributedText(AttributedString text);
  bool hasAttributedText() const { return attributed_; }
  /// Called after every `setText` and `setAttributedText` with the label's attributed text (main thread). An
  /// observer may set the text again; observers added or removed meanwhile take effect from the next change.
  using TextObserver = std::function<void(const AttributedString&)>;
  std::uint64_t addTextObserver(TextObserver observer);
  void removeTextObserver(std::uint64_t id);

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  const Color& textColor() const { return textColor_; }
  void setTextColor(const Color& c);
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment a);
  /// 0 means as many as needed.
  int numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(int n);
  LineBreakMode lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(LineBreakMode m);
  Float preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
  void setPreferredMaxLayoutWidth(Float w);
  /// When true, a scalable font (and the scalable fonts of attributed text) follows the content size category
  /// of the view's traits.
  bool adjustsFontForContentSizeCategory = false;

  Size intrinsicContentSize() const override;
  Size sizeThatFits(Size size) const override;
  std::optional<std::pair<Float, Float>> baselineOffsets(Size size) const override;
  bool wantsLayoutWidthForIntrinsicSize() const override;
  bool setLayoutWidthForIntrinsicSize(Float width) override;
  void draw(const Rect& rect, GraphicsContext& context) override;
  /// Painting only: drawn when rendered, not in the display pass.
  bool drawsInDisplayPass() const override { return false; }
  /// Draws the text in `rect` (vertically centred); subclasses shrink the rectangle for insets.
  virtual void drawText(const Rect& rect, GraphicsContext& context);

protected:
  void contentSizeCategoryDidChange() override;

private:
  TextMeasurement measure(Float width) const;
  void textChanged();
  void notifyTextObservers();

  AttributedString text_;
  bool attributed_ = false;
  Font font_;
  Color textColor_;
  TextAlignment alignment_ = TextAlignment::natural;
  int numberOfLines_ = 1;
  LineBreakMode lineBreakMode_ = LineBreakMode::byTruncatingTail;
  Float preferredMaxLayoutWidth_ = 0;
  Float layoutWidth_ = 0;
  mutable std::optional<std::pair<Float, TextMeasurement>> cache_;
  std::vector<std::pair<std::uint64_t, TextObserver>> textObservers_;
  std::uint64_t nextTextObserverId_ = 0;
};

class ImageView : public View {
public:
  ImageView();
  explicit ImageView(std::optional<Image> image);
  const std::optional<Image>& image() const { return image_; }
  void setImage(std::optional<Image> image);
  std::optional<Image> highlightedImage;
  bool isHighlighted = false;

  Size intrinsicContentSize() const override;
  Size sizeThatFits(Size size) const override;
  void draw(const Rect& rect, GraphicsContext& context) override;
  /// Painting only: drawn when rendered, not in the display pass.
  bool drawsInDisplayPass() const override { return false; }

private:
  std::optional<Image> image_;
};

} // namespace ui
