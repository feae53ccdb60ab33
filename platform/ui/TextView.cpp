#include "platform/ui/TextView.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/StringUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"
#include "platform/ui/internal/TextFlow.h"

#include <cmath>

namespace ui {

namespace sf = foundation::string_format;

TextView::TextView() : TextView(Rect::zero()) {}

TextView::TextView(const Rect& frame) : ScrollView(frame), font_(Font::systemFont(12)), textColor_(Color::label()) {
  container_.setChangeHandler([this] { textContainerDidChange(); });
}

void TextView::textContainerDidChange() {
  invalidateIntrinsicContentSize();
  setNeedsLayout();
  setNeedsDisplay();
}

std::optional<LineBreakMode> TextView::lineBreakOverride() const {
  // Word wrapping is the container's default: paragraph styles of the text keep their own mode then.
  const LineBreakMode mode = container_.lineBreakMode();
  return mode == LineBreakMode::byWordWrapping ? std::nullopt : std::optional(mode);
}

std::vector<Rect> TextView::exclusionRects() const {
  std::vector<Rect> rects;
  for (const BezierPath& path : container_.exclusionPaths()) {
    rects.push_back(path.bounds());
  }
  return rects;
}

void TextView::setText(std::string text) {
  text_ = AttributedString(std::move(text));
  attributed_ = false;
  selection_ = {text_.length(), 0};
  invalidateIntrinsicContentSize();
  setNeedsLayout();
  setNeedsDisplay();
}

AttributedString TextView::attributedText() const {
  ParagraphStyle para;
  para.alignment = textAlignment;
  return text_.overDefaults(TextAttributes{.font = font_, .foregroundColor = textColor_, .paragraphStyle = para});
}

void TextView::setAttributedText(AttributedString text) {
  text_ = std::move(text);
  attributed_ = true;
  selection_ = {text_.length(), 0};
  invalidateIntrinsicContentSize();
  setNeedsLayout();
  setNeedsDisplay();
}

void TextView::contentSizeCategoryDidChange() {
  if (!adjustsFontForContentSizeCategory) {
    return;
  }
  const ContentSizeCategory category = traitCollection().preferredContentSizeCategory;
  if (attributed_) {
    text_ = text_.scalingFonts(category);
  }
  setFont(font_.scaledForContentSizeCategory(category));
}

void TextView::setFont(const Font& f) {
  font_ = f;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void TextView::setTextColor(const Color& c) {
  textColor_ = c;
  setNeedsDisplay();
}

void TextView::setTextContainerInset(const EdgeInsets& insets) {
  inset_ = insets;
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void TextView::setSelectedRange(TextRange range) {
  const std::size_t len = text_.length();
  range.location = std::min(range.location, len);
  range.length = std::min(range.length, len - range.location);
  selection_ = range;
}

Size TextView::textSize(Float width) const {
  const Float containerWidth = width - inset_.left - inset_.right;
  const Float lineWidth = containerWidth - 2 * lineFragmentPadding;
  const AttributedString shown =
      text_.length() ? attributedText() : AttributedString(" ", TextAttributes{.font = font_});
  if (!container_.exclusionPaths().empty()) {
    const internal::FlowedText flowed = internal::flowText(shown, std::max<Float>(1, containerWidth), exclusionRects(),
                                                           lineFragmentPadding, lineBreakOverride());
    return {std::ceil(containerWidth) + inset_.left + inset_.right, std::ceil(flowed.height) + inset_.top + inset_.bottom};
  }
  const Size s = measureText(shown, std::max<Float>(1, lineWidth), 0, lineBreakOverride()).size;
  return {std::ceil(s.width) + inset_.left + inset_.right + 2 * lineFragmentPadding,
          std::ceil(s.height) + inset_.top + inset_.bottom};
}

Size TextView::intrinsicContentSize() const {
  if (isScrollEnabled) {
    return {kNoIntrinsicMetric, kNoIntrinsicMetric};
  }
  const Float w = layoutWidth_ > 0 ? layoutWidth_ : bounds().width();
  return {kNoIntrinsicMetric, textSize(w).height};
}

bool TextView::setLayoutWidthForIntrinsicSize(Float width) {
  if (std::abs(width - layoutWidth_) < 0.01) {
    return false;
  }
  layoutWidth_ = width;
  invalidateIntrinsicContentSize();
  return true;
}

Size TextView::sizeThatFits(Size size) const {
  const Float w = size.width > 0 ? size.width : bounds().width();
  return {w, textSize(w).height};
}

void TextView::layoutSubviews() {
  ScrollView::layoutSubviews();
  setContentSize({bounds().width(), textSize(bounds().width()).height});
}

void TextView::draw(const Rect&, GraphicsContext& context) {
  const AttributedString shown = attributedText();
  if (container_.exclusionPaths().empty()) {
    const Rect r = bounds().inset(inset_).insetBy(lineFragmentPadding, 0);
    context.drawText(shown, Rect(r.minX(), r.minY(), r.width(), textSize(bounds().width()).height), 0,
                     lineBreakOverride());
    return;
  }
  const Rect container = bounds().inset(inset_);
  const internal::FlowedText flowed = internal::flowText(shown, std::max<Float>(1, container.width()), exclusionRects(),
                                                         lineFragmentPadding, lineBreakOverride());
  for (const internal::LineFragment& fragment : flowed.fragments) {
    context.drawText(shown.attributedSubstring(fragment.range), fragment.rect.offsetBy(container.minX(), container.minY()),
                     1, lineBreakOverride());
  }
}

void TextView::touchesEnded(const TouchSet& touches) {
  ScrollView::touchesEnded(touches);
  if (touches.empty() || !bounds().contains(touches.front()->location(this))) {
    return;
  }
  if (isEditable && !isFirstResponder()) {
    becomeFirstResponder();
    return;
  }
  if (!isEditable) {
    tapLinkAt(touches.front()->location(this));
  }
}

void TextView::tapLinkAt(Point point) {
  const Rect container = bounds().inset(inset_);
  const auto index = internal::characterIndexAt(attributedText(), std::max<Float>(1, container.width()),
                                                exclusionRects(), lineFragmentPadding, lineBreakOverride(),
                                                {point.x - container.minX(), point.y - container.minY()});
  if (index) {
    simulateTapLink(*index);
  }
}

bool TextView::becomeFirstResponder() {
  if (isFirstResponder()) {
    return true;
  }
  if (!isEditable || !window()) {
    return false;
  }
  if (auto d = textViewDelegate.lock(); d && !d->textViewShouldBeginEditing(*this)) {
    return false;
  }
  return ScrollView::becomeFirstResponder();
}

bool TextView::resignFirstResponder() {
  if (!isFirstResponder()) {
    return true;
  }
  if (auto d = textViewDelegate.lock(); d && !d->textViewShouldEndEditing(*this)) {
    return false;
  }
  return ScrollView::resignFirstResponder();
}

void TextView::didBecomeFirstResponder() {
  const Float accessory = inputAccessoryView ? inputAccessoryView->frame().height() : 0;
  Keyboard::shared().show(this, keyboardHeight(keyboardType) + accessory, inputAccessoryView);
  if (auto d = textViewDelegate.lock()) {
    d->textViewDidBeginEditing(*this);
  }
}

void TextView::didResignFirstResponder() {
  auto* w = static_cast<Window*>(window());
  View* incoming = w ? w->incomingFirstResponder() : nullptr;
  if (!incoming || !incoming->canBecomeFirstResponder()) {
    Keyboard::shared().hide(this);
  }
  if (auto d = textViewDelegate.lock()) {
    d->textViewDidEndEditing(*this);
  }
}

bool TextView::applyChange(TextRange range, const std::string& replacement) {
  if (!isEditing() || !isEditable) {
    return false;
  }
  if (auto d = textViewDelegate.lock(); d && !d->shouldChangeText(*this, range, replacement)) {
    return false;
  }
  const auto bytes = sf::byteRange(text_.string(), {range.location, range.length});
  if (!bytes) {
    return false;
  }
  std::string next = text_.string();
  next.replace(bytes->offset, bytes->length, replacement);
  text_ = attributed_ ? AttributedString(next, text_.attributes(0)) : AttributedString(next);
  selection_ = {range.location + sf::utf16Length(replacement), 0};
  invalidateIntrinsicContentSize();
  setNeedsLayout();
  setNeedsDisplay();
  if (auto d = textViewDelegate.lock()) {
    d->textViewDidChange(*this);
  }
  foundation::NotificationCenter::defaultCenter().post(textDidChangeNotification, this);
  return true;
}

bool TextView::insertText(const std::string& text) {
  return applyChange(selection_, text);
}

void TextView::deleteBackward() {
  TextRange range = selection_;
  if (range.length == 0) {
    if (range.location == 0) {
      return;
    }
    range = graphemeRangeBefore(text_.string(), range.location);
  }
  applyChange(range, "");
}

bool TextView::simulateTapLink(std::size_t index) {
  TextRange effective;
  const TextAttributes a = text_.attributes(index, &effective);
  if (!a.link || !isSelectable) {
    return false;
  }
  if (auto d = textViewDelegate.lock(); d && !d->shouldInteractWithURL(*this, *a.link, effective)) {
    return false;
  }
  Application::shared().open(*a.link);
  return true;
}

} // namespace ui
