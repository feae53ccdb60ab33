// Sliders: track and thumb rectangles (overridable), the parts that show them, images per state, dragging the
// thumb with a finger, and animated value changes.
#include "platform/foundation/Clock.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/ValueControls.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

Image filled(Size size, const Color& color) {
  return GraphicsImageRenderer(size, {.scale = 1}).image([&](GraphicsContext& context) {
    context.setFillColor(color);
    context.fill(Rect({0, 0}, size));
  });
}

/// A taller track placed lower, as custom sliders do.
struct ThickSlider : Slider {
  using Slider::Slider;
  Rect trackRect(const Rect& bounds) const override { return Rect(bounds.minX() + 14, 18, bounds.width() - 28, 6); }
};

struct SliderTest : ::testing::Test {
  void SetUp() override {
    window->addSubview(slider);
    slider->setFrame(Rect(20, 100, 204, 40));
    slider->setMaximumValue(10);
    window->layoutIfNeeded();
  }
  /// The thumb's subview: the topmost part, the size of `thumbRect`.
  std::shared_ptr<View> thumbView() const {
    const Rect thumb = slider->thumbRect(slider->bounds(), slider->trackRect(slider->bounds()), slider->value());
    for (const auto& s : slider->subviews()) {
      if (s->frame() == thumb) {
        return s;
      }
    }
    return nullptr;
  }
  foundation::ScopedVirtualClock clock;
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<Slider> slider = std::make_shared<Slider>();
  TouchSimulator touches{*window};
};

} // namespace

TEST_F(SliderTest, TheThumbTravelsAlongTheTrackWithTheValue) {
  const Rect track = slider->trackRect(slider->bounds());
  EXPECT_EQ(track, Rect(2, 18, 200, 4));
  struct Case {
    float value;
    Float thumbX;
  };
  for (const Case& c : {Case{0, 2}, Case{5, 2 + 86}, Case{10, 2 + 172}, Case{15, 2 + 172}}) {
    slider->setValue(c.value);
    EXPECT_EQ(slider->thumbRect(slider->bounds(), track, slider->value()), Rect(c.thumbX, 6, 28, 28)) << c.value;
  }
  // A thumb image gives the thumb its size; the parts follow at the next layout.
  slider->setThumbImage(filled({20, 20}, Color::red()), ControlState::normal);
  slider->setValue(0);
  window->layoutIfNeeded();
  EXPECT_EQ(slider->thumbRect(slider->bounds(), track, 0), Rect(2, 10, 20, 20));
  ASSERT_NE(thumbView(), nullptr);
}

TEST_F(SliderTest, AnOverriddenTrackPlacesThePartsAndTheThumb) {
  auto thick = std::make_shared<ThickSlider>(Rect(0, 0, 228, 40));
  window->addSubview(thick);
  thick->setValue(1);
  window->layoutIfNeeded();
  const Rect thumb = thick->thumbRect(thick->bounds(), thick->trackRect(thick->bounds()), 1);
  EXPECT_EQ(thumb, Rect(14 + 200 - 28, 21 - 14, 28, 28));
  bool found = false;
  for (const auto& s : thick->subviews()) {
    found = found || s->frame() == thumb;
  }
  EXPECT_TRUE(found);
}

TEST_F(SliderTest, DraggingTheThumbMovesTheValueAndATouchBesideItDoesNot) {
  std::vector<float> changes;
  slider->addAction([&](Control& c) { changes.push_back(static_cast<Slider&>(c).value()); },
                    ControlEvents::valueChanged);
  // The thumb of value 0 spans x 2...30 in the slider (22...50 in the window); the finger grabs its centre.
  int finger = touches.begin({36, 120});
  touches.move(finger, {36 + 86, 120});
  EXPECT_NEAR(slider->value(), 5, 1e-4);
  touches.move(finger, {400, 120}); // past the end: clamped
  touches.end(finger);
  EXPECT_NEAR(slider->value(), 10, 1e-4);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[0], 5, 1e-4);

  // Not continuous: one event when the finger lifts.
  changes.clear();
  slider->isContinuous = false;
  finger = touches.begin({20 + 2 + 172 + 14, 120});
  touches.move(finger, {150, 120});
  touches.move(finger, {130, 120});
  touches.end(finger);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_LT(slider->value(), 10);

  // A touch far from the thumb leaves the value.
  const float before = slider->value();
  finger = touches.begin({215, 120});
  touches.move(finger, {30, 120});
  touches.end(finger);
  EXPECT_EQ(slider->value(), before);
}

TEST_F(SliderTest, AnAnimatedValueSlidesTheThumbOnTheClock) {
  slider->setValue(10, true);
  EXPECT_EQ(slider->value(), 10); // the model at once
  const auto thumb = thumbView();
  ASSERT_NE(thumb, nullptr);
  const Float endX = thumb->layer()->position().x;
  clock->advance(0.1);
  EXPECT_LT(thumb->layer()->presentation()->position().x, endX);
  clock->advance(0.2);
  EXPECT_NEAR(thumb->layer()->presentation()->position().x, endX, 1e-6);
}

TEST_F(SliderTest, TrackImagesReplaceTheTintsAndFollowTheState) {
  const Image normal = filled({4, 4}, Color::green());
  const Image highlighted = filled({4, 4}, Color::red());
  slider->setMinimumTrackImage(normal, ControlState::normal);
  slider->setMinimumTrackImage(highlighted, ControlState::highlighted);
  slider->setMaximumTrackImage(normal, ControlState::normal);
  EXPECT_TRUE(slider->minimumTrackImage(ControlState::highlighted));
  EXPECT_FALSE(slider->maximumTrackImage(ControlState::highlighted));
  slider->setValue(5);
  window->layoutIfNeeded();
  const auto images = [&] {
    std::vector<std::uint32_t> shown;
    for (const auto& s : slider->subviews()) {
      if (auto iv = std::dynamic_pointer_cast<ImageView>(s); iv && iv->image() && iv->image()->bitmap()) {
        shown.push_back(iv->image()->bitmap()->pixels[0]);
      }
    }
    return shown;
  };
  EXPECT_EQ(images(), (std::vector<std::uint32_t>{0xFF00FF00u, 0xFF00FF00u}));
  slider->setHighlighted(true);
  EXPECT_EQ(images(), (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF00FF00u}));
}
