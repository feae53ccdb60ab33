#include "platform/ui/Label.h"

#include "platform/ui/GraphicsContext.h"

#include <cmath>
#include <unordered_map>

namespace ui {

namespace {
Float ceilPoint(Float v) {
  return std::ceil(v - 1e-9);
}
} // namespace

Label::Label() : Label(Rect::zero()) {}

Label::Label(const Rect& frame) : View(frame), font_(Font::systemFont(17)), textColor_(Color::label()) {
  contentMode = ContentMode::redraw;
  isUserInteractionEnabled = false;
}

void Label::textChanged() {
  cache_.reset();
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void Label::setText(std::string text) {
  text_ = AttributedString(std::move(text));
  attributed_ = false;
  textChanged();
  notifyTextObservers();
}

std::uint64_t Label::addTextObserver(TextObserver observer) {
  const std::uint64_t id = ++nextTextObserverId_;
  textObservers_.emplace_back(id, std::move(observer));
  return id;
}

void Label::removeTextObserver(std::uint64_t id) {
  std::erase_if(textObservers_, [id](const auto& entry) { return entry.first == id; });
}

void Label::notifyTextObservers() {
  if (textObservers_.empty()) {
    return;
  }
  const auto observers = textObservers_;
  const AttributedString current = attributedText();
  for (const auto& [id, observer] : observers) {
    observer(current);
  }
}

AttributedString Label::attributedText() const {
  ParagraphStyle para;
  para.alignment = alignment_;
  para.lineBreakMode = lineBreakMode_;
  return text_.overDefaults(TextAttributes{.font = font_, .foregroundColor = textColor_, .paragraphStyle = para});
}

void Label::setAttributedText(AttributedString text) {
  text_ = std::move(text);
  attributed_ = true;
  // Like the platform, the label's own properties follow the first character's attributes.
  const TextAttributes first = text_.attributes(0);
  if (first.font) {
    font_ = *first.font;
  }
  if (first.foregroundColor) {
    textColor_ = *first.foregroundColor;
  }
  if (first.paragraphStyle) {
    alignment_ = first.paragraphStyle->alignment;
  }
  textChanged();
  notifyTextObservers();
}

void Label::contentSizeCategoryDidChange() {
  if (!adjustsFontForContentSizeCategory) {
    return;
  }
  const ContentSizeCategory category = traitCollection().preferredContentSizeCategory;
  font_ = font_.scaledForContentSizeCategory(category);
  if (attributed_) {
    text_ = text_.scalingFonts(category);
  }
  textChanged();
}

void Label::setFont(const Font& f) {
  font_ = f;
  textChanged();
}
void Label::setTextColor(const Color& c) {
  textColor_ = c;
  setNeedsDisplay();
}
void Label::setTextAlignment(TextAlignment a) {
  alignment_ = a;
  setNeedsDisplay();
}
void Label::setNumberOfLines(int n) {
  numberOfLines_ = std::max(0, n);
  textChanged();
}
void Label::setLineBreakMode(LineBreakMode m) {
  lineBreakMode_ = m;
  textChanged();
}
void Label::setPreferredMaxLayoutWidth(Float w) {
  if (w != preferredMaxLayoutWidth_) {
    preferredMaxLayoutWidth_ = w;
    textChanged();
  }
}

TextMeasurement Label::measure(Float width) const {
  if (cache_ && cache_->first == width) {
    return cache_->second;
  }
  // A single line never wraps, whatever the width.
  const Float w = numberOfLines_ == 1 ? 0 : width;
  const LineBreakMode mode = numberOfLines_ == 1 ? LineBreakMode::byClipping : lineBreakMode_;
  // Plain text in one font measures the same in every label: lists show the same texts in many cells (and
  // measure them in a sizing cell first), so those measurements are shared.
  struct Key {
    std::string text, font;
    Float size, width;
    int lines;
    LineBreakMode mode;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.text) ^ (std::hash<std::string>()(k.font) << 1) ^
             (std::hash<Float>()(k.width) << 2) ^ (std::hash<Float>()(k.size) << 3) ^
             static_cast<std::size_t>(k.lines * 31 + static_cast<int>(k.mode));
    }
  };
  static std::unordered_map<Key, TextMeasurement, KeyHash> shared; // main thread only, as labels are
  std::optional<Key> key;
  if (!attributed_) {
    key = Key{text_.string(), font_.fontName(), font_.pointSize(), w, numberOfLines_, mode};
    if (const auto hit = shared.find(*key); hit != shared.end()) {
      cache_ = std::make_pair(width, hit->second);
      return hit->second;
    }
  }
  const TextMeasurement m = measureText(attributedText(), w, numberOfLines_, mode);
  if (key) {
    if (shared.size() > 8192) {
      shared.clear();
    }
    shared.emplace(std::move(*key), m);
  }
  cache_ = std::make_pair(width, m);
  return m;
}

Size Label::intrinsicContentSize() const {
  if (text_.length() == 0) {
    return {0, 0};
  }
  const Float width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : layoutWidth_;
  const TextMeasurement m = measure(numberOfLines_ == 1 ? 0 : width);
  return {ceilPoint(m.size.width), ceilPoint(m.size.height)};
}

Size Label::sizeThatFits(Size size) const {
  if (text_.length() == 0) {
    return {0, 0};
  }
  const TextMeasurement m = measureText(attributedText(), numberOfLines_ == 1 ? 0 : size.width, numberOfLines_,
                                        numberOfLines_ == 1 ? LineBreakMode::byClipping : lineBreakMode_);
  return {ceilPoint(m.size.width), ceilPoint(m.size.height)};
}

std::optional<std::pair<Float, Float>> Label::baselineOffsets(Size) const {
  if (text_.length() == 0) {
    // An empty label keeps the font's baseline.
    return std::make_pair(font_.ascender(), -font_.descender());
  }
  const Float width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : layoutWidth_;
  const TextMeasurement m = measure(numberOfLines_ == 1 ? 0 : width);
  return std::make_pair(m.firstBaseline, ceilPoint(m.size.height) - m.lastBaseline);
}

bool Label::wantsLayoutWidthForIntrinsicSize() const {
  return numberOfLines_ != 1 && preferredMaxLayoutWidth_ <= 0;
}

bool Label::setLayoutWidthForIntrinsicSize(Float width) {
  if (std::abs(width - layoutWidth_) < 0.01) {
    return false;
  }
  const Size before = intrinsicContentSize();
  layoutWidth_ = width;
  const Size after = intrinsicContentSize();
  if (before != after) {
    invalidateIntrinsicContentSize();
    return true;
  }
  return false;
}

void Label::draw(const Rect& rect, GraphicsContext& context) {
  View::draw(rect, context);
  drawText(bounds(), context);
}

void Label::drawText(const Rect& rect, GraphicsContext& context) {
  if (text_.length() == 0) {
    return;
  }
  const TextMeasurement m = measureText(attributedText(), numberOfLines_ == 1 ? 0 : rect.size.width, numberOfLines_,
                                        numberOfLines_ == 1 ? LineBreakMode::byClipping : lineBreakMode_);
  const Float y = rect.origin.y + std::max<Float>(0, (rect.size.height - m.size.height) / 2);
  context.saveGState();
  context.clip(BezierPath::rect(rect));
  context.drawText(attributedText(), Rect(rect.origin.x, y, rect.size.width, m.size.height), numberOfLines_,
                   lineBreakMode_, alignment_);
  context.restoreGState();
}

ImageView::ImageView() : ImageView(std::nullopt) {}

ImageView::ImageView(std::optional<Image> image) : image_(std::move(image)) {
  isUserInteractionEnabled = false;
  if (image_) {
    setFrame(Rect({0, 0}, image_->size()));
  }
}

void ImageView::setImage(std::optional<Image> image) {
  image_ = std::move(image);
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

Size ImageView::intrinsicContentSize() const {
  if (!image_) {
    return {kNoIntrinsicMetric, kNoIntrinsicMetric};
  }
  return image_->size();
}

Size ImageView::sizeThatFits(Size) const {
  return image_ ? image_->size() : Size{};
}

void ImageView::draw(const Rect& rect, GraphicsContext& context) {
  View::draw(rect, context);
  const std::optional<Image>& shown = isHighlighted && highlightedImage ? highlightedImage : image_;
  if (!shown || !shown->hasPixels()) {
    return;
  }
  const Rect b = bounds();
  const Size s = shown->size();
  Rect target = b;
  if (s.width > 0 && s.height > 0) {
    const Float fit = std::min(b.size.width / s.width, b.size.height / s.height);
    const Float fill = std::max(b.size.width / s.width, b.size.height / s.height);
    switch (contentMode) {
    case ContentMode::scaleAspectFit:
      target = Rect(b.midX() - s.width * fit / 2, b.midY() - s.height * fit / 2, s.width * fit, s.height * fit);
      break;
    case ContentMode::scaleAspectFill:
      target = Rect(b.midX() - s.width * fill / 2, b.midY() - s.height * fill / 2, s.width * fill, s.height * fill);
      break;
    case ContentMode::center:
      target = Rect(b.midX() - s.width / 2, b.midY() - s.height / 2, s.width, s.height);
      break;
    case ContentMode::topLeft:
      target = Rect(b.origin, s);
      break;
    default:
      break;
    }
  }
  // An image's own tint colours it in any mode (a coloured symbol stays in its colour); a template without one
  // takes the view's tint.
  const bool templated = shown->renderingMode() == ImageRenderingMode::alwaysTemplate;
  std::optional<Color> tint = shown->tintColor();
  if (templated && !tint) {
    tint = tintColor();
  }
  context.drawImage(*shown, target, tint ? std::optional<Color>(tint->resolvedColor(traitCollection())) : std::nullopt);
}

} // namespace ui
