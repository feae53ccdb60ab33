#include "platform/ui/Button.h"

#include "platform/ui/GraphicsContext.h"

#include <algorithm>

namespace ui {

Button::Button() : Button(Rect::zero(), ButtonType::custom) {}

Button::Button(ButtonType type) : Button(Rect::zero(), type) {}

Button::Button(const Rect& frame, ButtonType type)
    : Control(frame), type_(type), titleLabel_(std::make_shared<Label>()), imageView_(std::make_shared<ImageView>()) {
  titleLabel_->setFont(Font::systemFont(type == ButtonType::custom ? 18 : 15));
  titleLabel_->setLineBreakMode(LineBreakMode::byTruncatingMiddle);
  titleLabel_->setHidden(true);
  imageView_->setHidden(true);
  imageView_->contentMode = ContentMode::center;
  updateContent();
}

template <class T>
std::optional<T> Button::lookup(const PerState<T>& m, ControlState s) {
  if (auto it = m.find(static_cast<std::uint32_t>(s)); it != m.end()) {
    return it->second;
  }
  if (auto it = m.find(0); it != m.end()) {
    return it->second;
  }
  return std::nullopt;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
  const auto k = static_cast<std::uint32_t>(state);
  if (title) {
    titles_[k] = std::move(*title);
  } else {
    titles_.erase(k);
  }
  updateContent();
}

std::optional<std::string> Button::title(ControlState state) const {
  return lookup(titles_, state);
}

void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state) {
  const auto k = static_cast<std::uint32_t>(state);
  if (title) {
    attributedTitles_[k] = std::move(*title);
  } else {
    attributedTitles_.erase(k);
  }
  updateContent();
}

std::optional<AttributedString> Button::attributedTitle(ControlState state) const {
  return lookup(attributedTitles_, state);
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
  const auto k = static_cast<std::uint32_t>(state);
  if (color) {
    titleColors_[k] = *color;
  } else {
    titleColors_.erase(k);
  }
  updateContent();
}

std::optional<Color> Button::titleColor(ControlState state) const {
  if (auto c = lookup(titleColors_, state)) {
    return c;
  }
  if (type_ == ButtonType::custom) {
    return Color::white();
  }
  // System buttons: the tint, dimmed while highlighted, grey while disabled.
  if (hasState(state, ControlState::disabled)) {
    return Color::white(0.56, 0.8);
  }
  const Color tint = tintColor();
  return hasState(state, ControlState::highlighted) ? tint.withAlphaComponent(0.2) : tint;
}

Color Button::currentTitleColor() const {
  return titleColor(state()).value_or(Color::white());
}

void Button::setImage(std::optional<Image> image, ControlState state) {
  const auto k = static_cast<std::uint32_t>(state);
  if (image) {
    images_.insert_or_assign(k, std::move(*image));
  } else {
    images_.erase(k);
  }
  updateContent();
}

std::optional<Image> Button::image(ControlState state) const {
  return lookup(images_, state);
}

void Button::setBackgroundImage(std::optional<Image> image, ControlState state) {
  const auto k = static_cast<std::uint32_t>(state);
  if (image) {
    backgroundImages_.insert_or_assign(k, std::move(*image));
  } else {
    backgroundImages_.erase(k);
  }
  updateContent();
}

std::optional<Image> Button::backgroundImage(ControlState state) const {
  return lookup(backgroundImages_, state);
}

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
  contentInsets_ = insets;
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}
void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
  titleInsets_ = insets;
  setNeedsLayout();
}
void Button::setImageEdgeInsets(const EdgeInsets& insets) {
  imageInsets_ = insets;
  setNeedsLayout();
}
void Button::setSemanticContentAttribute(SemanticContentAttribute a) {
  semantic_ = a;
  setNeedsLayout();
}

void Button::stateDidChange() {
  updateContent();
}

void Button::didMoveToSuperview() {
  attachSubviews();
}

void Button::attachSubviews() {
  if (weak_from_this().expired()) {
    return; // still being constructed: the label joins at the first layout
  }
  if (imageView_->superviewPointer() != this && !imageView_->isHidden()) {
    addSubview(imageView_);
  }
  if (titleLabel_->superviewPointer() != this && !titleLabel_->isHidden()) {
    addSubview(titleLabel_);
  }
}

void Button::updateContent() {
  const ControlState s = state();
  if (auto attributed = attributedTitle(s)) {
    titleLabel_->setAttributedText(*attributed);
    titleLabel_->setHidden(attributed->length() == 0);
  } else {
    const auto t = title(s);
    titleLabel_->setText(t.value_or(""));
    titleLabel_->setHidden(!t || t->empty());
  }
  if (!titleLabel_->hasAttributedText()) {
    titleLabel_->setTextColor(currentTitleColor());
  }
  const auto img = image(s);
  imageView_->setImage(img);
  imageView_->setHidden(!img);
  if (img && img->renderingMode() == ImageRenderingMode::alwaysTemplate) {
    imageView_->setTintColor(tintColor());
  }
  attachSubviews();
  invalidateIntrinsicContentSize();
  setNeedsLayout();
  setNeedsDisplay();
}

Size Button::titleSize(Size box) const {
  if (titleLabel_->isHidden()) {
    return {};
  }
  return titleLabel_->sizeThatFits(box);
}

Size Button::imageSize() const {
  if (imageView_->isHidden() || !imageView_->image()) {
    return {};
  }
  return imageView_->image()->size();
}

Rect Button::contentRect(const Rect& bounds) const {
  return bounds.inset(contentInsets_);
}

namespace {
bool imageAfterTitle(SemanticContentAttribute a) {
  return a == SemanticContentAttribute::forceRightToLeft;
}
} // namespace

// Title and image sit side by side, centred (or aligned) in the content rectangle; title and image insets
// then move and shrink each rectangle without moving the other.
Rect Button::titleRect(const Rect& content) const {
  const Size img = imageSize();
  Size title = titleSize({std::max<Float>(0, content.width() - img.width), content.height()});
  title.width = std::min(title.width, std::max<Float>(0, content.width() - img.width));
  title.height = std::min(title.height, content.height());
  const Float total = img.width + title.width;
  Float x = content.minX() + (content.width() - total) / 2;
  if (contentHorizontalAlignment == ContentHorizontalAlignment::left ||
      contentHorizontalAlignment == ContentHorizontalAlignment::leading) {
    x = content.minX();
  } else if (contentHorizontalAlignment == ContentHorizontalAlignment::right ||
             contentHorizontalAlignment == ContentHorizontalAlignment::trailing) {
    x = content.maxX() - total;
  }
  const Float tx = imageAfterTitle(semantic_) ? x : x + img.width;
  Float y = content.minY() + (content.height() - title.height) / 2;
  if (contentVerticalAlignment == ContentVerticalAlignment::top) {
    y = content.minY();
  } else if (contentVerticalAlignment == ContentVerticalAlignment::bottom) {
    y = content.maxY() - title.height;
  }
  return Rect(tx, y, title.width, title.height).inset(titleInsets_);
}

Rect Button::imageRect(const Rect& content) const {
  const Size img = imageSize();
  Size title = titleSize({std::max<Float>(0, content.width() - img.width), content.height()});
  title.width = std::min(title.width, std::max<Float>(0, content.width() - img.width));
  const Float total = img.width + title.width;
  Float x = content.minX() + (content.width() - total) / 2;
  if (contentHorizontalAlignment == ContentHorizontalAlignment::left ||
      contentHorizontalAlignment == ContentHorizontalAlignment::leading) {
    x = content.minX();
  } else if (contentHorizontalAlignment == ContentHorizontalAlignment::right ||
             contentHorizontalAlignment == ContentHorizontalAlignment::trailing) {
    x = content.maxX() - total;
  }
  const Float ix = imageAfterTitle(semantic_) ? x + title.width : x;
  Float y = content.minY() + (content.height() - img.height) / 2;
  if (contentVerticalAlignment == ContentVerticalAlignment::top) {
    y = content.minY();
  } else if (contentVerticalAlignment == ContentVerticalAlignment::bottom) {
    y = content.maxY() - img.height;
  }
  return Rect(ix, y, img.width, img.height).inset(imageInsets_);
}

Size Button::intrinsicContentSize() const {
  const Size title = titleSize({0, 0});
  const Size img = imageSize();
  Size s{title.width + img.width, std::max(title.height, img.height)};
  if (s.width == 0 && s.height == 0 && type_ != ButtonType::custom) {
    s = {30, 34}; // an empty system button keeps a touchable size
  }
  return {s.width + contentInsets_.left + contentInsets_.right, s.height + contentInsets_.top + contentInsets_.bottom};
}

Size Button::sizeThatFits(Size) const {
  return intrinsicContentSize();
}

void Button::layoutSubviews() {
  Control::layoutSubviews();
  attachSubviews();
  const Rect content = contentRect(bounds());
  imageView_->setFrame(imageRect(content));
  titleLabel_->setFrame(titleRect(content));
}

void Button::draw(const Rect&, GraphicsContext& context) {
  if (auto bg = currentBackgroundImage()) {
    context.drawImage(*bg, backgroundRect(bounds()));
  }
}

} // namespace ui
