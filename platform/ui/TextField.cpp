#include "platform/ui/TextField.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/StringUtils.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace sf = foundation::string_format;

double keyboardHeight(KeyboardType type) {
  switch (type) {
  case KeyboardType::numberPad:
  case KeyboardType::phonePad:
  case KeyboardType::decimalPad:
  case KeyboardType::asciiCapableNumberPad:
    return Keyboard::kPadHeight;
  default:
    return Keyboard::kDefaultHeight;
  }
}

namespace {

constexpr Float kClearButtonSide = 19;
constexpr Float kClearButtonMargin = 5;
constexpr Float kRoundedRectInset = 7;

} // namespace

TextRange graphemeRangeBefore(const std::string& text, std::size_t caret) {
  const auto prefixBytes = sf::byteRange(text, {0, caret});
  if (!prefixBytes || caret == 0) {
    return {caret, 0};
  }
  const std::string_view prefix(text.data(), prefixBytes->length);
  // The last boundary is the longest shorter prefix with one character fewer.
  const std::size_t total = sf::graphemeCount(prefix);
  std::size_t start = prefix.size();
  while (start > 0) {
    --start;
    while (start > 0 && (static_cast<unsigned char>(prefix[start]) & 0xC0) == 0x80) {
      --start;
    }
    if (sf::graphemeCount(prefix.substr(0, start)) + 1 == total) {
      break;
    }
  }
  const std::size_t units = sf::utf16Length(prefix.substr(start));
  return {caret - units, units};
}

TextField::TextField() : TextField(Rect::zero()) {}

TextField::TextField(const Rect& frame) : Control(frame), font_(Font::systemFont(17)), textColor_(Color::label()) {
  contentVerticalAlignment = ContentVerticalAlignment::center;
}

void TextField::setText(std::string text) {
  const std::string previous = text_.string();
  text_ = AttributedString(std::move(text));
  attributed_ = false;
  selection_ = {text_.length(), 0};
  invalidateIntrinsicContentSize();
  updateOverlays();
  setNeedsDisplay();
  notifyTextObservers(previous);
}

std::uint64_t TextField::addTextObserver(std::function<void(TextField&)> observer) {
  textObservers_.emplace_back(nextObserverId_, std::move(observer));
  return nextObserverId_++;
}

void TextField::removeTextObserver(std::uint64_t id) {
  std::erase_if(textObservers_, [id](const auto& entry) { return entry.first == id; });
}

void TextField::notifyTextObservers(const std::string& previous) {
  if (previous == text_.string()) {
    return;
  }
  // A copy: an observer may remove itself (or others) while being told.
  const auto observers = textObservers_;
  for (const auto& [id, observer] : observers) {
    observer(*this);
  }
}

void TextField::touchesEnded(const TouchSet& touches) {
  Control::touchesEnded(touches);
  if (touches.empty() || !isEnabled() || isFirstResponder()) {
    return;
  }
  if (bounds().contains(touches.front()->location(this))) {
    becomeFirstResponder();
  }
}

AttributedString TextField::attributedText() const {
  ParagraphStyle para;
  para.alignment = textAlignment;
  return text_.overDefaults(TextAttributes{.font = font_, .foregroundColor = textColor_, .paragraphStyle = para});
}

void TextField::setAttributedText(AttributedString text) {
  const std::string previous = text_.string();
  text_ = std::move(text);
  attributed_ = true;
  selection_ = {text_.length(), 0};
  const TextAttributes first = text_.attributes(0);
  if (first.font) {
    font_ = *first.font;
  }
  if (first.foregroundColor) {
    textColor_ = *first.foregroundColor;
  }
  invalidateIntrinsicContentSize();
  updateOverlays();
  setNeedsDisplay();
  notifyTextObservers(previous);
}

// The platform's placeholder grey, lighter in the dark appearance.
Color TextField::placeholderColor() {
  return Color::dynamic(Color::rgb255(60, 60, 67, 0.3), Color::rgb255(235, 235, 245, 0.3));
}

void TextField::setPlaceholder(std::optional<std::string> text) {
  placeholder_ = text;
  if (text) {
    attributedPlaceholder_ =
        AttributedString(*text, TextAttributes{.font = font_, .foregroundColor = placeholderColor()});
  } else {
    attributedPlaceholder_.reset();
  }
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void TextField::setAttributedPlaceholder(std::optional<AttributedString> text) {
  attributedPlaceholder_ = std::move(text);
  placeholder_ = attributedPlaceholder_ ? std::optional<std::string>(attributedPlaceholder_->string()) : std::nullopt;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void TextField::contentSizeCategoryDidChange() {
  if (!adjustsFontForContentSizeCategory) {
    return;
  }
  const ContentSizeCategory category = traitCollection().preferredContentSizeCategory;
  if (attributed_) {
    text_ = text_.scalingFonts(category);
  }
  setFont(font_.scaledForContentSizeCategory(category));
}

void TextField::setFont(const Font& f) {
  font_ = f;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void TextField::setTextColor(const Color& c) {
  textColor_ = c;
  setNeedsDisplay();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
  if (leftView_) {
    leftView_->removeFromSuperview();
  }
  leftView_ = std::move(view);
  updateOverlays();
}

void TextField::setRightView(std::shared_ptr<View> view) {
  if (rightView_) {
    rightView_->removeFromSuperview();
  }
  rightView_ = std::move(view);
  updateOverlays();
}

bool TextField::isOverlayVisible(TextFieldViewMode mode) const {
  switch (mode) {
  case TextFieldViewMode::never:
    return false;
  case TextFieldViewMode::whileEditing:
    return isEditing();
  case TextFieldViewMode::unlessEditing:
    return !isEditing();
  case TextFieldViewMode::always:
    return true;
  }
  return false;
}

void TextField::updateOverlays() {
  if (weak_from_this().expired()) {
    return;
  }
  for (auto [view, mode] : {std::pair{leftView_.get(), leftViewMode}, std::pair{rightView_.get(), rightViewMode}}) {
    if (!view) {
      continue;
    }
    if (isOverlayVisible(mode)) {
      if (view->superviewPointer() != this) {
        addSubview(view->sharedView());
      }
    } else if (view->superviewPointer() == this) {
      view->removeFromSuperview();
    }
  }
  setNeedsLayout();
}

void TextField::setInputAccessoryView(std::shared_ptr<View> view) {
  inputAccessoryView_ = std::move(view);
}

void TextField::reloadInputViews() {
  ++reloads_;
  if (isFirstResponder()) {
    const Float accessory = inputAccessoryView_ ? inputAccessoryView_->frame().height() : 0;
    Keyboard::shared().show(this, keyboardHeight(keyboardType) + accessory, inputAccessoryView_);
  }
}

void TextField::setSelectedRange(TextRange range) {
  const std::size_t len = text_.length();
  range.location = std::min(range.location, len);
  range.length = std::min(range.length, len - range.location);
  selection_ = range;
  if (auto d = delegate.lock()) {
    d->textFieldDidChangeSelection(*this);
  }
}

// ---- first responder ----

bool TextField::becomeFirstResponder() {
  if (isFirstResponder()) {
    return true;
  }
  if (!canBecomeFirstResponder() || !window()) {
    return false;
  }
  if (auto d = delegate.lock(); d && !d->textFieldShouldBeginEditing(*this)) {
    return false;
  }
  return Control::becomeFirstResponder();
}

bool TextField::resignFirstResponder() {
  if (!isFirstResponder()) {
    return true;
  }
  if (auto d = delegate.lock(); d && !d->textFieldShouldEndEditing(*this)) {
    return false;
  }
  return Control::resignFirstResponder();
}

void TextField::didBecomeFirstResponder() {
  if (clearsOnBeginEditing && hasText()) {
    setText("");
  }
  selection_ = {text_.length(), 0};
  const Float accessory = inputAccessoryView_ ? inputAccessoryView_->frame().height() : 0;
  Keyboard::shared().show(this, keyboardHeight(keyboardType) + accessory, inputAccessoryView_);
  updateOverlays();
  if (auto d = delegate.lock()) {
    d->textFieldDidBeginEditing(*this);
  }
  sendActions(ControlEvents::editingDidBegin);
  foundation::NotificationCenter::defaultCenter().post(textDidBeginEditingNotification, this);
}

void TextField::didResignFirstResponder() {
  // Moving to another text input keeps the keyboard up.
  auto* w = static_cast<Window*>(window());
  View* incoming = w ? w->incomingFirstResponder() : nullptr;
  if (!incoming || !dynamic_cast<TextField*>(incoming)) {
    Keyboard::shared().hide(this);
  }
  updateOverlays();
  if (auto d = delegate.lock()) {
    d->textFieldDidEndEditing(*this);
  }
  sendActions(ControlEvents::editingDidEnd);
  foundation::NotificationCenter::defaultCenter().post(textDidEndEditingNotification, this);
}

// ---- typing ----

bool TextField::applyChange(TextRange range, const std::string& replacement, bool askDelegate) {
  if (!isEditing()) {
    return false;
  }
  const std::size_t len = text_.length();
  if (range.location > len || range.length > len - range.location) {
    return false;
  }
  if (askDelegate) {
    if (auto d = delegate.lock(); d && !d->shouldChangeCharacters(*this, range, replacement)) {
      return false;
    }
  }
  const auto bytes = sf::byteRange(text_.string(), {range.location, range.length});
  if (!bytes) {
    return false;
  }
  std::string next = text_.string();
  next.replace(bytes->offset, bytes->length, replacement);
  if (next == text_.string()) {
    return true;
  }
  // The delegate may have changed the text itself; the edit still applies to what it left.
  text_ = attributed_ ? AttributedString(next, text_.attributes(0)) : AttributedString(next);
  selection_ = {range.location + sf::utf16Length(replacement), 0};
  invalidateIntrinsicContentSize();
  updateOverlays();
  setNeedsDisplay();
  sendActions(ControlEvents::editingChanged);
  foundation::NotificationCenter::defaultCenter().post(textDidChangeNotification, this);
  return true;
}

bool TextField::insertText(const std::string& text) {
  return applyChange(selection_, text, true);
}

bool TextField::replace(TextRange range, const std::string& text) {
  return applyChange(range, text, true);
}

void TextField::deleteBackward() {
  if (!isEditing()) {
    return;
  }
  TextRange range = selection_;
  if (range.length == 0) {
    if (range.location == 0) {
      return;
    }
    range = graphemeRangeBefore(text_.string(), range.location);
  }
  applyChange(range, "", true);
}

void TextField::pressReturn() {
  if (!isEditing()) {
    return;
  }
  if (auto d = delegate.lock(); d && !d->textFieldShouldReturn(*this)) {
    return;
  }
  sendActions(ControlEvents::editingDidEndOnExit);
  sendActions(ControlEvents::primaryActionTriggered);
}

void TextField::tapClearButton() {
  if (!hasText()) {
    return;
  }
  if (auto d = delegate.lock(); d && !d->textFieldShouldClear(*this)) {
    return;
  }
  const bool editing = isEditing();
  text_ = AttributedString();
  selection_ = {};
  invalidateIntrinsicContentSize();
  updateOverlays();
  setNeedsDisplay();
  if (editing) {
    sendActions(ControlEvents::editingChanged);
    foundation::NotificationCenter::defaultCenter().post(textDidChangeNotification, this);
  }
}

// ---- geometry ----

Rect TextField::clearButtonRect(const Rect& bounds) const {
  return Rect(bounds.maxX() - kClearButtonMargin - kClearButtonSide,
              bounds.minY() + (bounds.height() - kClearButtonSide) / 2, kClearButtonSide, kClearButtonSide);
}

Rect TextField::leftViewRect(const Rect& bounds) const {
  if (!leftView_) {
    return Rect();
  }
  const Size s = leftView_->bounds().size;
  return Rect(bounds.minX(), bounds.minY() + (bounds.height() - s.height) / 2, s.width, s.height);
}

Rect TextField::rightViewRect(const Rect& bounds) const {
  if (!rightView_) {
    return Rect();
  }
  const Size s = rightView_->bounds().size;
  return Rect(bounds.maxX() - s.width, bounds.minY() + (bounds.height() - s.height) / 2, s.width, s.height);
}

Rect TextField::textRect(const Rect& bounds) const {
  Float left = bounds.minX();
  Float right = bounds.maxX();
  if (borderStyle == TextBorderStyle::roundedRect) {
    left += kRoundedRectInset;
    right -= kRoundedRectInset;
  }
  if (leftView_ && isOverlayVisible(leftViewMode)) {
    left = std::max(left, leftViewRect(bounds).maxX());
  }
  if (rightView_ && isOverlayVisible(rightViewMode)) {
    right = std::min(right, rightViewRect(bounds).minX());
  } else if (hasText() && isOverlayVisible(clearButtonMode)) {
    right = std::min(right, clearButtonRect(bounds).minX());
  }
  return Rect(left, bounds.minY(), std::max<Float>(0, right - left), bounds.height());
}

Rect TextField::placeholderRect(const Rect& bounds) const {
  return textRect(bounds);
}

Rect TextField::editingRect(const Rect& bounds) const {
  return textRect(bounds);
}

Size TextField::intrinsicContentSize() const {
  const AttributedString shown = hasText()                ? attributedText()
                                 : attributedPlaceholder_ ? *attributedPlaceholder_
                                                          : AttributedString(" ", TextAttributes{.font = font_});
  const Size text = shown.size();
  Float width = std::ceil(text.width);
  if (leftView_ && isOverlayVisible(leftViewMode)) {
    width += leftView_->bounds().width();
  }
  if (rightView_ && isOverlayVisible(rightViewMode)) {
    width += rightView_->bounds().width();
  }
  if (borderStyle == TextBorderStyle::roundedRect) {
    width += 2 * kRoundedRectInset;
  }
  return {width, std::ceil(std::max(text.height, font_.lineHeight()))};
}

void TextField::layoutSubviews() {
  Control::layoutSubviews();
  updateOverlays();
  if (leftView_ && leftView_->superviewPointer() == this) {
    leftView_->setFrame(leftViewRect(bounds()));
  }
  if (rightView_ && rightView_->superviewPointer() == this) {
    rightView_->setFrame(rightViewRect(bounds()));
  }
}

void TextField::draw(const Rect&, GraphicsContext& context) {
  const Rect b = bounds();
  if (hasText()) {
    AttributedString shown = attributedText();
    if (isSecureTextEntry) {
      std::string dots;
      for (std::size_t i = 0; i < sf::graphemeCount(text_.string()); ++i) {
        dots += "\u2022";
      }
      shown = AttributedString(dots, TextAttributes{.font = font_, .foregroundColor = textColor_});
    }
    const Rect r = isEditing() ? editingRect(b) : textRect(b);
    const Float h = shown.size().height;
    context.drawText(shown, Rect(r.minX(), r.minY() + (r.height() - h) / 2, r.width(), h), 1);
  } else if (attributedPlaceholder_) {
    const Rect r = placeholderRect(b);
    const Float h = attributedPlaceholder_->size().height;
    context.drawText(*attributedPlaceholder_, Rect(r.minX(), r.minY() + (r.height() - h) / 2, r.width(), h), 1);
  }
}

} // namespace ui
