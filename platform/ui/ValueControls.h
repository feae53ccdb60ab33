// Value controls: segmented control, slider, switch and page control. Each sends valueChanged when the user
// (or a simulated interaction) changes its value; setting the value from code sends nothing.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <map>
#include <tuple>

namespace ui {

/// Bar heights an appearance image is given for (the platform's bar metrics).
enum class BarMetrics { defaultMetrics, compact, defaultPrompt, compactPrompt };

class SegmentedControl : public Control {
public:
  static constexpr int kNoSegment = -1;
  SegmentedControl();
  explicit SegmentedControl(const std::vector<std::string>& titles);

  int numberOfSegments() const { return static_cast<int>(segments_.size()); }
  void insertSegment(const std::string& title, int index, bool animated = false);
  void insertSegment(const Image& image, int index, bool animated = false);
  void removeSegment(int index, bool animated = false);
  void removeAllSegments();
  std::optional<std::string> titleForSegment(int index) const;
  void setTitle(const std::string& title, int index);
  std::optional<Image> imageForSegment(int index) const;
  void setImage(const Image& image, int index);
  bool isEnabledForSegment(int index) const;
  void setEnabled(bool enabled, int segment);
  using Control::setEnabled;

  int selectedSegmentIndex() const { return selected_; }
  void setSelectedSegmentIndex(int index);
  std::optional<Color> selectedSegmentTintColor;
  bool isMomentary = false;
  /// Text attributes per state (normal, selected, ...).
  void setTitleTextAttributes(const TextAttributes& attributes, ControlState state);
  std::optional<TextAttributes> titleTextAttributes(ControlState state) const;

  /// The control's background per state (a state without one shows the normal one); the selected segment
  /// shows the selected state's image under it, a disabled segment the disabled one's.
  void setBackgroundImage(std::optional<Image> image, ControlState state,
                          BarMetrics metrics = BarMetrics::defaultMetrics);
  std::optional<Image> backgroundImage(ControlState state, BarMetrics metrics = BarMetrics::defaultMetrics) const;
  /// The image between two segments in the given states (left, right); a pair without one shows the
  /// normal/normal image, and without that the standard divider line. Its width is the divider's width.
  void setDividerImage(std::optional<Image> image, ControlState leftState, ControlState rightState,
                       BarMetrics metrics = BarMetrics::defaultMetrics);
  std::optional<Image> dividerImage(ControlState leftState, ControlState rightState,
                                    BarMetrics metrics = BarMetrics::defaultMetrics) const;
  /// The state a segment is drawn in: selected, disabled (the control's or the segment's) or normal.
  ControlState segmentState(int index) const;
  /// Where segment `index` is drawn (bounds coordinates): equal widths between the dividers.
  Rect segmentRect(int index) const;

  /// As a tap on a segment: selects it (if enabled) and sends valueChanged when it changed.
  void simulateSelectSegment(int index);
  Size intrinsicContentSize() const override;
  /// The background and dividers; titles and images are drawn by a subview placed under the control's own
  /// subviews, so one sent to the back (a sliding pill) sits under the titles.
  void draw(const Rect& rect, GraphicsContext& context) override;
  /// Painting only: drawn when rendered, not in the display pass.
  bool drawsInDisplayPass() const override { return false; }
  void layoutSubviews() override;

private:
  friend class SegmentTitlesView;
  using ImageKey = std::tuple<std::uint32_t, std::uint32_t, BarMetrics>;
  Float dividerWidth(int leftIndex) const;
  void drawBackground(GraphicsContext& context) const;
  void drawDividers(GraphicsContext& context) const;
  void drawContents(GraphicsContext& context) const;

  struct Segment {
    std::optional<std::string> title;
    std::optional<Image> image;
    bool enabled = true;
  };
  std::vector<Segment> segments_;
  int selected_ = kNoSegment;
  std::map<std::uint32_t, TextAttributes> attributes_;
  std::map<ImageKey, Image> backgroundImages_;
  std::map<ImageKey, Image> dividerImages_;
  std::shared_ptr<View> titles_;
};

/// A slider: a track filled up to the value and a thumb, drawn by three subviews (minimum track, maximum track,
/// thumb) placed from `trackRect` and `thumbRect`, which subclasses may override.
class Slider : public Control {
public:
  Slider();
  explicit Slider(const Rect& frame);
  float value() const { return value_; }
  /// Clamped to the range; sends nothing. Animated, the thumb and the filled track slide there on the clock.
  void setValue(float value, bool animated = false);
  float minimumValue() const { return min_; }
  void setMinimumValue(float v);
  float maximumValue() const { return max_; }
  void setMaximumValue(float v);
  /// While true, valueChanged is sent on every move; otherwise once when the finger lifts.
  bool isContinuous = true;
  std::optional<Color> minimumTrackTintColor;
  std::optional<Color> maximumTrackTintColor;
  std::optional<Color> thumbTintColor;
  void setThumbImage(std::optional<Image> image, ControlState state);
  std::optional<Image> thumbImage(ControlState state) const;
  /// Images of the filled (minimum) and the remaining (maximum) part of the track per state (a state without one
  /// shows the normal one); they replace the tint colours, stretched to the parts.
  void setMinimumTrackImage(std::optional<Image> image, ControlState state);
  std::optional<Image> minimumTrackImage(ControlState state) const;
  void setMaximumTrackImage(std::optional<Image> image, ControlState state);
  std::optional<Image> maximumTrackImage(ControlState state) const;

  /// The track in `bounds`: 4 points high, centred, 2 points in from each side.
  virtual Rect trackRect(const Rect& bounds) const;
  /// The thumb for a value: its image's size (28 × 28 without one), centred on the track, its left edge moving
  /// from the track's start to the track's end less its width.
  virtual Rect thumbRect(const Rect& bounds, const Rect& track, float value) const;

  /// A finger down on the thumb (or within 10 points of it) starts a drag; elsewhere nothing moves.
  bool beginTracking(const Touch& touch) override;
  /// The thumb follows the finger; valueChanged on each change while `isContinuous`.
  bool continueTracking(const Touch& touch) override;
  /// Without `isContinuous`, one valueChanged when the drag changed the value.
  void endTracking(const Touch* touch) override;
  void layoutSubviews() override;

  /// As a drag of the thumb to `value`, in `steps` moves.
  void simulateSlide(float value, int steps = 3);
  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, 31}; }

protected:
  void stateDidChange() override;

private:
  using StateImages = std::map<std::uint32_t, Image>;
  static void storeImage(StateImages& images, std::optional<Image> image, ControlState state);
  static std::optional<Image> imageFor(const StateImages& images, ControlState state);
  void attachParts();
  void placeParts();
  float valueAt(Float thumbCentreX) const;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  StateImages thumbImages_;
  StateImages minimumTrackImages_;
  StateImages maximumTrackImages_;
  std::shared_ptr<ImageView> minimumTrackView_ = std::make_shared<ImageView>();
  std::shared_ptr<ImageView> maximumTrackView_ = std::make_shared<ImageView>();
  std::shared_ptr<ImageView> thumbView_ = std::make_shared<ImageView>();
  Float grabOffset_ = 0;
  float valueAtGrab_ = 0;
};

class Switch : public Control {
public:
  Switch();
  bool isOn() const { return on_; }
  void setOn(bool on, bool animated = false);
  std::optional<Color> onTintColor;
  std::optional<Color> thumbTintColor;
  /// As a tap: flips the value and sends valueChanged.
  void simulateToggle();
  Size intrinsicContentSize() const override { return {51, 31}; }

private:
  bool on_ = false;
};

class PageControl : public Control {
public:
  PageControl();
  int numberOfPages() const { return pages_; }
  void setNumberOfPages(int n);
  int currentPage() const { return current_; }
  void setCurrentPage(int page);
  bool hidesForSinglePage = false;
  std::optional<Color> pageIndicatorTintColor;
  std::optional<Color> currentPageIndicatorTintColor;
  /// As a tap on a dot: moves to that page and sends valueChanged.
  void simulateSelectPage(int page);
  Size sizeForNumberOfPages(int pages) const;
  Size intrinsicContentSize() const override { return sizeForNumberOfPages(pages_); }

private:
  int pages_ = 0;
  int current_ = 0;
};

} // namespace ui
