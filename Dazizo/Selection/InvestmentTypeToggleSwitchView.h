// A capsule switch between a monthly and a one-time investment, with a caption on each side; reports the
// upper-cased title of the selected segment and emphasises the caption beside it.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/Selection/InvestmentTypeSegmentedControl.h"
#include "platform/rx/Driver.h"

#include <memory>
#include <string>
#include <vector>

namespace dazizo {

class InvestmentTypeToggleSwitchView : public ui::View {
public:
  /// `datasource` holds the segment titles in segment order. Make it with `make`.
  static std::shared_ptr<InvestmentTypeToggleSwitchView> make(std::vector<std::string> datasource);
  explicit InvestmentTypeToggleSwitchView(std::vector<std::string> datasource);

  /// Selects the segment and sends its value change, exactly as a tap would.
  void select(int segmentIndex);
  /// Stops taps on that segment for good.
  void disable(int segmentIndex);
  /// The current choice, then one per change: the selected title upper-cased, or "" outside the titles.
  rx::Driver<std::string> selectedInvestmentType();

  const std::shared_ptr<InvestmentTypeSegmentedControl>& segmentedControl() const { return segmentedControl_; }
  const std::shared_ptr<ZMLabel>& monthlyCaption() const { return monthlyInvestmentPlaceholderLabel_; }
  const std::shared_ptr<ZMLabel>& oneTimeCaption() const { return oneTimeInvestmentPlaceholderLabel_; }

private:
  void build();
  void emphasise(int index);

  std::vector<std::string> datasource_;
  std::shared_ptr<ZMLabel> oneTimeInvestmentPlaceholderLabel_;
  std::shared_ptr<ZMLabel> monthlyInvestmentPlaceholderLabel_;
  std::shared_ptr<InvestmentTypeSegmentedControl> segmentedControl_;
  std::shared_ptr<ui::View> containerView_;
};

} // namespace dazizo
