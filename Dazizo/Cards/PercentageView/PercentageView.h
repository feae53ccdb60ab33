// A green and red split bar: the green share's pill on the left, the red share's on the right, and between them a
// bar green up to the share and red after it, the boundary a slanted edge with a thin white gap.
#pragma once

#include "Dazizo/BaseViews/PaddingLabel.h"
#include "Dazizo/BaseViews/ZMView.h"

#include <optional>
#include <string>

namespace dazizo {

class PercentageView : public ZMView {
public:
  PercentageView(StyledCreation creation, const UIViewStyleable& style);

  /// Shows the green share `value` (in percent). When both texts are given the pills show them unchanged;
  /// otherwise they show the share clamped to 0...100 and its complement, each rounded to two places.
  void set(double value, const std::optional<std::string>& green, const std::optional<std::string>& red);

  /// The platform's layout, then the slant masks of the green and white bars.
  void layoutSubviews() override;

  const std::shared_ptr<PaddingLabel>& minimumPercentLabel() const { return minimumPercentLabel_; }
  const std::shared_ptr<PaddingLabel>& maximumPercentLabel() const { return maximumPercentLabel_; }
  const std::shared_ptr<ZMView>& greenView() const { return greenView_; }
  const std::shared_ptr<ZMView>& whiteView() const { return whiteView_; }
  const std::shared_ptr<ZMView>& redView() const { return redView_; }

  void commonInit();

private:
  void addSubviews();
  void layoutBars();
  void setTexts(double value, const std::optional<std::string>& green, const std::optional<std::string>& red);
  void setOffsets(double value);

  static constexpr double kMaximumValue = 100.0;
  static constexpr ui::Float kSlantConstant = 15.0;
  static constexpr ui::Float kWhiteSlantConstant = 2.0;

  std::shared_ptr<PaddingLabel> minimumPercentLabel_;
  std::shared_ptr<PaddingLabel> maximumPercentLabel_;
  std::shared_ptr<ZMView> redView_;
  std::shared_ptr<ZMView> greenView_;
  std::shared_ptr<ZMView> whiteView_;
  ui::ConstraintPtr trailingForGreenView_;
  ui::ConstraintPtr trailingForWhiteView_;
};

} // namespace dazizo
