// Where a value lies between a low and a high: a thin bar with the low and high in grey end tags and a marker
// standing on the bar with its trailing edge at the value's point.
#pragma once

#include "Dazizo/BaseViews/PaddingLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cards/Performance/CurrentValueView.h"

#include <optional>
#include <string>

namespace dazizo {

class PerformanceView : public ZMView {
public:
  /// The tags read "-" until `set(min, max)`.
  PerformanceView(StyledCreation creation, const UIViewStyleable& style);
  /// A white view with the low and the high written into the tags.
  PerformanceView(StyledCreation creation, double minimum, double maximum);

  /// Stores the low and the high and rewrites both tags; the marker moves at the next `set(value, …)`.
  void set(double minimum, double maximum);
  /// Moves the marker's trailing edge to the value's point on the bar (clamped to the bar; a zero range puts it at
  /// the start) and writes the display text, or the plain number when none is given. Reads the bar's and the
  /// marker's widths now, so the view must have been laid out.
  void set(double value, bool animated, const std::optional<std::string>& displayableValue);

  /// The platform's layout, then the tags' outer corners rounded.
  void layoutSubviews() override;

  const std::shared_ptr<PaddingLabel>& minimumLabel() const { return minimumLabel_; }
  const std::shared_ptr<PaddingLabel>& maximumLabel() const { return maximumLabel_; }
  const std::shared_ptr<ZMView>& lineView() const { return lineView_; }
  const std::shared_ptr<CurrentValueView>& currentValueView() const { return currentValueView_; }

  void commonInit();

private:
  void addSubviews();
  void writeTags();
  ui::Float markerPoint(double value) const;

  static constexpr ui::Float kLineHeight = 4;
  static constexpr ui::Float kEdgeInset = 5;

  std::shared_ptr<PaddingLabel> minimumLabel_;
  std::shared_ptr<PaddingLabel> maximumLabel_;
  std::shared_ptr<ZMView> lineView_;
  std::shared_ptr<CurrentValueView> currentValueView_;
  double minimumValue_ = 0;
  double maximumValue_ = 0;
  ui::ConstraintPtr leadingConstraint_;
};

namespace performance_text {
/// Two fraction digits with the device locale's grouping; none when the formatter gives none.
std::optional<std::string> tagText(double value);
} // namespace performance_text

} // namespace dazizo
