#include "platform/ui/ValueControls.h"

#include <algorithm>
#include <cmath>

namespace ui {

// ---- segmented control ----

SegmentedControl::SegmentedControl() = default;

SegmentedControl::SegmentedControl(const std::vector<std::string>& titles) {
  for (const auto& t : titles) {
    segments_.push_back({t, std::nullopt, true});
  }
}

void SegmentedControl::insertSegment(const std::string& title, int index, bool) {
  index = std::clamp(index, 0, numberOfSegments());
  segments_.insert(segments_.begin() + index, Segment{title, std::nullopt, true});
  if (selected_ >= index) {
    ++selected_;
  }
  invalidateIntrinsicContentSize();
}

void SegmentedControl::insertSegment(const Image& image, int index, bool) {
  index = std::clamp(index, 0, numberOfSegments());
  segments_.insert(segments_.begin() + index, Segment{std::nullopt, image, true});
  if (selected_ >= index) {
    ++selected_;
  }
  invalidateIntrinsicContentSize();
}

void SegmentedControl::removeSegment(int index, bool) {
  if (index < 0 || index >= numberOfSegments()) {
    return;
  }
  segments_.erase(segments_.begin() + index);
  if (selected_ == index) {
    selected_ = kNoSegment;
  } else if (selected_ > index) {
    --selected_;
  }
  invalidateIntrinsicContentSize();
}

void SegmentedControl::removeAllSegments() {
  segments_.clear();
  selected_ = kNoSegment;
  invalidateIntrinsicContentSize();
}

std::optional<std::string> SegmentedControl::titleForSegment(int index) const {
  if (index < 0 || index >= numberOfSegments()) {
    return std::nullopt;
  }
  return segments_[static_cast<std::size_t>(index)].title;
}

void SegmentedControl::setTitle(const std::string& title, int index) {
  if (index >= 0 && index < numberOfSegments()) {
    segments_[static_cast<std::size_t>(index)].title = title;
    segments_[static_cast<std::size_t>(index)].image.reset();
    invalidateIntrinsicContentSize();
  }
}

std::optional<Image> SegmentedControl::imageForSegment(int index) const {
  if (index < 0 || index >= numberOfSegments()) {
    return std::nullopt;
  }
  return segments_[static_cast<std::size_t>(index)].image;
}

void SegmentedControl::setImage(const Image& image, int index) {
  if (index >= 0 && index < numberOfSegments()) {
    segments_[static_cast<std::size_t>(index)].image = image;
    segments_[static_cast<std::size_t>(index)].title.reset();
    invalidateIntrinsicContentSize();
  }
}

bool SegmentedControl::isEnabledForSegment(int index) const {
  return index >= 0 && index < numberOfSegments() && segments_[static_cast<std::size_t>(index)].enabled;
}

void SegmentedControl::setEnabled(bool enabled, int segment) {
  if (segment >= 0 && segment < numberOfSegments()) {
    segments_[static_cast<std::size_t>(segment)].enabled = enabled;
  }
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
  selected_ = index >= 0 && index < numberOfSegments() ? index : kNoSegment;
  setNeedsDisplay();
}

void SegmentedControl::setTitleTextAttributes(const TextAttributes& attributes, ControlState state) {
  attributes_[static_cast<std::uint32_t>(state)] = attributes;
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

std::optional<TextAttributes> SegmentedControl::titleTextAttributes(ControlState state) const {
  const auto it = attributes_.find(static_cast<std::uint32_t>(state));
  if (it == attributes_.end()) {
    return std::nullopt;
  }
  return it->second;
}

void SegmentedControl::simulateSelectSegment(int index) {
  if (!isEnabled() || !isEnabledForSegment(index)) {
    return;
  }
  const int old = selected_;
  selected_ = isMomentary ? kNoSegment : index;
  setNeedsDisplay();
  if (isMomentary || old != index) {
    sendActions(ControlEvents::valueChanged);
  }
}

Size SegmentedControl::intrinsicContentSize() const {
  // Equal segments as wide as the widest title plus padding, 32 points high.
  const TextAttributes base = titleTextAttributes(ControlState::normal).value_or(TextAttributes{});
  const Font font = base.font.value_or(Font::systemFont(13));
  Float widest = 0;
  for (const auto& s : segments_) {
    if (s.title) {
      widest = std::max(widest, AttributedString(*s.title, TextAttributes{.font = font}).size().width);
    } else if (s.image) {
      widest = std::max(widest, s.image->size().width);
    }
  }
  Float dividers = 0;
  for (int i = 0; i + 1 < numberOfSegments(); ++i) {
    dividers += dividerWidth(i);
  }
  return {std::ceil((widest + 24) * static_cast<Float>(segments_.size()) + dividers), 32};
}

// ---- slider ----


void Slider::setMinimumValue(float v) {
  min_ = v;
  max_ = std::max(max_, v);
  setValue(value_);
}

void Slider::setMaximumValue(float v) {
  max_ = v;
  min_ = std::min(min_, v);
  setValue(value_);
}


void Slider::simulateSlide(float value, int steps) {
  if (!isEnabled()) {
    return;
  }
  steps = std::max(1, steps);
  const float start = value_;
  sendActions(ControlEvents::touchDown);
  setHighlighted(true);
  for (int i = 1; i <= steps; ++i) {
    const float old = value_;
    setValue(start + (value - start) * static_cast<float>(i) / static_cast<float>(steps));
    if (isContinuous && value_ != old) {
      sendActions(ControlEvents::valueChanged);
    }
  }
  setHighlighted(false);
  if (!isContinuous && value_ != start) {
    sendActions(ControlEvents::valueChanged);
  }
  sendActions(ControlEvents::touchUpInside);
}

// ---- switch ----

Switch::Switch() : Control(Rect(0, 0, 51, 31)) {}

void Switch::setOn(bool on, bool) {
  on_ = on;
  setNeedsDisplay();
}

void Switch::simulateToggle() {
  if (!isEnabled() || !isUserInteractionEnabled) {
    return;
  }
  setOn(!on_);
  sendActions(ControlEvents::valueChanged);
}

// ---- page control ----

PageControl::PageControl() = default;

void PageControl::setNumberOfPages(int n) {
  pages_ = std::max(0, n);
  current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
  if (hidesForSinglePage) {
    setHidden(pages_ <= 1);
  }
  invalidateIntrinsicContentSize();
}

void PageControl::setCurrentPage(int page) {
  current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
  setNeedsDisplay();
}

void PageControl::simulateSelectPage(int page) {
  if (!isEnabled() || page < 0 || page >= pages_ || page == current_) {
    return;
  }
  current_ = page;
  sendActions(ControlEvents::valueChanged);
}

Size PageControl::sizeForNumberOfPages(int pages) const {
  // 7-point dots 9 points apart, in a 26-point-high strip.
  return {pages > 0 ? pages * 7.0 + (pages - 1) * 9.0 : 0, 26};
}

} // namespace ui
