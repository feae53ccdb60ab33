// A stack with one set of axis, alignment, distribution and spacing for standard text sizes and one for
// accessibility sizes, set from interface-file attributes or two configurations, applied at every layout pass.
#pragma once

#include "platform/ui/StackView.h"

#include <optional>
#include <string>

namespace dazizo {

struct StackConfig {
  ui::LayoutAxis axis;
  ui::StackView::Alignment alignment;
  ui::StackView::Distribution distribution;
  ui::Float spacing;
};

/// The short identifiers of interface files, compared without regard to letter case; none for an absent or
/// unknown text ("h" / "v"; "centre", "top", "bottom", "leading", "trailing"; "fill", "fillEqually",
/// "fillProportionally", "equalSpacing", "equalCentering").
namespace stack_identifiers {
std::optional<ui::LayoutAxis> axis(const std::optional<std::string>& identifier);
std::optional<ui::StackView::Alignment> alignment(const std::optional<std::string>& identifier);
std::optional<ui::StackView::Distribution> distribution(const std::optional<std::string>& identifier);
} // namespace stack_identifiers

class DynamicStackView final : public ui::StackView {
public:
  explicit DynamicStackView(const ui::Rect& frame = {});
  /// The settings take effect at the next layout pass.
  DynamicStackView(const StackConfig& accessibilityConfig, const StackConfig& normalConfig);

  // Interface-file attributes: each assignment parses its value into the typed field below (an unknown or absent
  // identifier keeps the field's value); spacings are stored on every assignment.
  void setAx_Axis(std::optional<std::string> value);
  void setN_Axis(std::optional<std::string> value);
  void setAx_Alignment(std::optional<std::string> value);
  void setN_Alignment(std::optional<std::string> value);
  void setAx_Distribution(std::optional<std::string> value);
  void setN_Distribution(std::optional<std::string> value);
  void setAx_Spacing(int value);
  void setN_Spacing(int value);
  const std::optional<std::string>& Ax_Axis() const { return Ax_Axis_; }
  const std::optional<std::string>& N_Axis() const { return N_Axis_; }
  const std::optional<std::string>& Ax_Alignment() const { return Ax_Alignment_; }
  const std::optional<std::string>& N_Alignment() const { return N_Alignment_; }
  const std::optional<std::string>& Ax_Distribution() const { return Ax_Distribution_; }
  const std::optional<std::string>& N_Distribution() const { return N_Distribution_; }
  int Ax_Spacing() const { return Ax_Spacing_; }
  int N_Spacing() const { return N_Spacing_; }

  // What is applied; a field that is none leaves the stack's property as it is.
  std::optional<ui::LayoutAxis> accessibilityAxis, normalAxis;
  std::optional<ui::StackView::Alignment> accessibilityAlignment, normalAlignment;
  std::optional<ui::StackView::Distribution> accessibilityDistribution, normalDistribution;
  std::optional<ui::Float> accessibilitySpacing, normalSpacing;

  /// Interface files set "Ax_Axis", "N_Axis", "Ax_Alignment", "N_Alignment", "Ax_Distribution", "N_Distribution"
  /// (texts) and "Ax_Spacing", "N_Spacing" (numbers).
  bool setInterfaceAttribute(const std::string& key, const ui::InterfaceAttribute& value) override;
  void awakeFromNib() override;
  void layoutSubviews() override;

private:
  void updateStackForContentSize();

  std::optional<std::string> Ax_Axis_, N_Axis_, Ax_Alignment_, N_Alignment_, Ax_Distribution_, N_Distribution_;
  int Ax_Spacing_ = 0;
  int N_Spacing_ = 0;
};

} // namespace dazizo
