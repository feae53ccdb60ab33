// The segmented control's look: background and divider images per state, segment frames and drawing.
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ValueControls.h"

#include <algorithm>

namespace ui {

namespace {

constexpr Float kStandardDividerWidth = 1;

std::uint32_t raw(ControlState state) {
  return static_cast<std::uint32_t>(state);
}

template <class Map, class Key>
void store(Map& map, const Key& key, std::optional<Image> image) {
  if (image) {
    map.insert_or_assign(key, std::move(*image));
  } else {
    map.erase(key);
  }
}

} // namespace

void SegmentedControl::setBackgroundImage(std::optional<Image> image, ControlState state, BarMetrics metrics) {
  store(backgroundImages_, ImageKey{raw(state), 0, metrics}, std::move(image));
  setNeedsDisplay();
}

std::optional<Image> SegmentedControl::backgroundImage(ControlState state, BarMetrics metrics) const {
  if (const auto it = backgroundImages_.find({raw(state), 0, metrics}); it != backgroundImages_.end()) {
    return it->second;
  }
  return std::nullopt;
}

void SegmentedControl::setDividerImage(std::optional<Image> image, ControlState leftState, ControlState rightState,
                                       BarMetrics metrics) {
  store(dividerImages_, ImageKey{raw(leftState), raw(rightState), metrics}, std::move(image));
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

std::optional<Image> SegmentedControl::dividerImage(ControlState leftState, ControlState rightState,
                                                    BarMetrics metrics) const {
  if (const auto it = dividerImages_.find({raw(leftState), raw(rightState), metrics}); it != dividerImages_.end()) {
    return it->second;
  }
  return std::nullopt;
}

ControlState SegmentedControl::segmentState(int index) const {
  if (!isEnabled() || !isEnabledForSegment(index)) {
    return ControlState::disabled;
  }
  return index == selected_ ? ControlState::selected : ControlState::normal;
}

Float SegmentedControl::dividerWidth(int leftIndex) const {
  const auto image = dividerImage(segmentState(leftIndex), segmentState(leftIndex + 1))
                         .or_else([&] { return dividerImage(ControlState::normal, ControlState::normal); });
  return image ? image->size().width : kStandardDividerWidth;
}

Rect SegmentedControl::segmentRect(int index) const {
  const int count = numberOfSegments();
  if (index < 0 || index >= count) {
    return Rect::zero();
  }
  Float dividers = 0;
  for (int i = 0; i + 1 < count; ++i) {
    dividers += dividerWidth(i);
  }
  const Float width = std::max<Float>(0, bounds().width() - dividers) / static_cast<Float>(count);
  Float x = 0;
  for (int i = 0; i < index; ++i) {
    x += width + dividerWidth(i);
  }
  return Rect(x, 0, width, bounds().height());
}

/// Draws the segments' titles and images of its control.
class SegmentTitlesView : public View {
public:
  explicit SegmentTitlesView(const SegmentedControl& control) : control_(control) { isUserInteractionEnabled = false; }
  void draw(const Rect&, GraphicsContext& context) override { control_.drawContents(context); }
  bool drawsInDisplayPass() const override { return false; }

private:
  const SegmentedControl& control_;
};

void SegmentedControl::draw(const Rect&, GraphicsContext& context) {
  drawBackground(context);
  drawDividers(context);
}

void SegmentedControl::layoutSubviews() {
  Control::layoutSubviews();
  if (!titles_) {
    titles_ = std::make_shared<SegmentTitlesView>(*this);
  }
  if (titles_->superviewPointer() != this && !weak_from_this().expired()) {
    insertSubview(titles_, 0);
  }
  titles_->setFrame(bounds());
}

void SegmentedControl::drawBackground(GraphicsContext& context) const {
  const auto normal = backgroundImage(ControlState::normal);
  if (!normal && backgroundImages_.empty()) {
    // The standard look: a grey track with the selected segment raised on a thumb (white, or grey when dark).
    const Color track = Color::dynamic(Color::white(0.46, 0.12), Color::white(0.46, 0.24));
    context.setFillColor(track.resolvedColor(traitCollection()));
    context.fill(BezierPath::roundedRect(bounds(), 8));
    if (selected_ != kNoSegment) {
      const Color standardThumb = Color::dynamic(Color::white(), Color::white(0.39));
      const Color thumb = selectedSegmentTintColor.value_or(standardThumb).resolvedColor(traitCollection());
      context.setFillColor(thumb);
      context.fill(BezierPath::roundedRect(segmentRect(selected_).insetBy(2, 2), 7));
    }
    return;
  }
  if (normal) {
    context.drawImage(*normal, bounds());
  }
  for (int i = 0; i < numberOfSegments(); ++i) {
    const ControlState state = segmentState(i);
    if (state == ControlState::normal) {
      continue;
    }
    if (const auto image = backgroundImage(state)) {
      context.drawImage(*image, segmentRect(i));
    }
  }
}

void SegmentedControl::drawDividers(GraphicsContext& context) const {
  const bool customDividers = !dividerImages_.empty();
  for (int i = 0; i + 1 < numberOfSegments(); ++i) {
    const Rect left = segmentRect(i);
    const Rect divider(left.maxX(), 0, dividerWidth(i), bounds().height());
    const auto image = dividerImage(segmentState(i), segmentState(i + 1))
                           .or_else([&] { return dividerImage(ControlState::normal, ControlState::normal); });
    if (image) {
      context.drawImage(*image, divider);
    } else if (!customDividers && i != selected_ && i + 1 != selected_) {
      // The standard divider: a short grey line, hidden beside the selected segment.
      context.setFillColor(Color::separator().resolvedColor(traitCollection()));
      context.fill(divider.insetBy(0, bounds().height() * 0.25));
    }
  }
}

void SegmentedControl::drawContents(GraphicsContext& context) const {
  for (int i = 0; i < numberOfSegments(); ++i) {
    const Rect r = segmentRect(i);
    const ControlState state = segmentState(i);
    if (const auto image = imageForSegment(i)) {
      const Size s = image->size();
      const Rect target(r.midX() - s.width / 2, r.midY() - s.height / 2, s.width, s.height);
      context.drawImage(*image, target, tintColor().resolvedColor(traitCollection()));
      continue;
    }
    const auto title = titleForSegment(i);
    if (!title) {
      continue;
    }
    TextAttributes attributes = titleTextAttributes(ControlState::normal).value_or(TextAttributes{});
    if (const auto forState = titleTextAttributes(state); forState && state != ControlState::normal) {
      AttributedString merged(*title, attributes);
      merged.addAttributes(*forState, {0, merged.length()});
      attributes = merged.attributes(0);
    }
    if (!attributes.font) {
      attributes.font = Font::systemFont(13);
    }
    if (!attributes.foregroundColor) {
      attributes.foregroundColor = Color::label();
    }
    attributes.foregroundColor = attributes.foregroundColor->resolvedColor(traitCollection());
    if (state == ControlState::disabled) {
      attributes.foregroundColor = attributes.foregroundColor->withAlphaComponent(0.4);
    }
    const AttributedString text(*title, attributes);
    const Size size = text.size();
    context.drawText(text, Rect(r.midX() - size.width / 2, r.midY() - size.height / 2, size.width, size.height), 1,
                     LineBreakMode::byTruncatingTail, TextAlignment::center);
  }
}

} // namespace ui
