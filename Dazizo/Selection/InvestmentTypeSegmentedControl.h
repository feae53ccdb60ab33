// A segmented control drawn as plain titles over which a rounded brand-blue pill slides to the selected segment.
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/ui/ValueControls.h"

#include <memory>
#include <string>
#include <vector>

namespace dazizo {

class InvestmentTypeSegmentedControl : public ui::SegmentedControl {
public:
  /// Clear, with grey titles and a white semi-bold selected title; segment 0 selected. Make it with `make`.
  static std::shared_ptr<InvestmentTypeSegmentedControl> make(const std::vector<std::string>& items);
  explicit InvestmentTypeSegmentedControl(const std::vector<std::string>& items);

  /// Square corners for the control, a capsule for the pill.
  void layoutSubviews() override;
  /// The pill turns bright sky blue when enabled, pale grey when not.
  void setEnabled(bool enabled) override;
  using ui::SegmentedControl::setEnabled;

  const std::shared_ptr<ui::View>& activeLineView() const { return activeLineView_; }

private:
  void applyLook();
  void followSelection();

  std::shared_ptr<ui::View> activeLineView_;
  rx::DisposeBag disposeBag_;
};

} // namespace dazizo
