// A stack view: lays out its arranged subviews in a row or column with constraints it builds itself.
#pragma once

#include "platform/ui/View.h"

#include <map>

namespace ui {

class StackView : public View {
public:
  enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
  enum class Alignment { fill, leading, firstBaseline, center, trailing, lastBaseline };
  static constexpr Alignment top = Alignment::leading;
  static constexpr Alignment bottom = Alignment::trailing;
  /// Spacing that means "use the stack's spacing".
  static constexpr Float useDefaultSpacing = -1e30;

  StackView();
  /// The views are arranged once the stack has an owner (first use or when it is added to a superview).
  explicit StackView(std::vector<std::shared_ptr<View>> arrangedSubviews);

  const std::vector<std::shared_ptr<View>>& arrangedSubviews() const {
    return arranged_.empty() ? pending_ : arranged_;
  }
  void addArrangedSubview(const std::shared_ptr<View>& view);
  void insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index);
  /// Stops arranging the view; it stays a subview.
  void removeArrangedSubview(const View* view);

  LayoutAxis axis() const { return axis_; }
  void setAxis(LayoutAxis a);
  Distribution distribution() const { return distribution_; }
  void setDistribution(Distribution d);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  Float spacing() const { return spacing_; }
  void setSpacing(Float s);
  void setCustomSpacing(Float spacing, const View* afterView);
  Float customSpacing(const View* afterView) const;
  bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
  void setLayoutMarginsRelativeArrangement(bool v);

  void updateConstraints() override;
  void subviewVisibilityDidChange(View* subview) override;
  void willRemoveSubview(View* subview) override;
  void didMoveToSuperview() override;

private:
  friend class StackConstraintBuilder;
  void rebuild() { setNeedsUpdateConstraints(); }
  /// Installs the generated constraints, keeping an installed one that differs only in its constant.
  void installReusingConstants(const std::vector<ConstraintPtr>& installed);
  void adoptPending();
  std::vector<std::shared_ptr<View>> pending_;
  std::vector<std::shared_ptr<View>> arranged_;
  LayoutAxis axis_ = LayoutAxis::horizontal;
  Distribution distribution_ = Distribution::fill;
  Alignment alignment_ = Alignment::fill;
  Float spacing_ = 0;
  std::map<const View*, Float> customSpacing_;
  bool marginsRelative_ = false;
  std::vector<ConstraintPtr> generated_;
  std::vector<std::shared_ptr<LayoutGuide>> spacers_;
};

} // namespace ui
