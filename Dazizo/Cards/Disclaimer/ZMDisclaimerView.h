// The fixed mutual-fund risk disclaimer as one wrapped paragraph: a semibold dark lead-in, then the risk sentence
// in regular grey.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"

namespace dazizo {

class ZMDisclaimerView : public ZMView {
public:
  static UIViewStyle defaultDisclaimerStyle() { return UIViewStyle(Colors::mf(MFColors::backgroundColor)); }

  ZMDisclaimerView(StyledCreation creation, const UIViewStyleable& style = defaultDisclaimerStyle());

  /// The two runs: "Disclaimer:" and the risk sentence, each with its own font and colour.
  static ui::AttributedString disclaimerText();

  const std::shared_ptr<ZMLabel>& disclaimerLabel() const { return disclaimerLabel_; }

  void commonInit();

private:
  std::shared_ptr<ZMLabel> disclaimerLabel_;
};

} // namespace dazizo
