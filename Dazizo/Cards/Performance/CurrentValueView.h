// A marker that points at a position on a bar: a blue pill with the current value above a pin whose tip marks
// the position.
#pragma once

#include "Dazizo/BaseViews/PaddingLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Images/ZMImageView.h"

namespace dazizo {

class CurrentValueView : public ZMView {
public:
  CurrentValueView(StyledCreation creation, const UIViewStyleable& style = defaultStyle());

  /// The pill; the owner writes its text. Assigning another label only replaces the stored one.
  std::shared_ptr<PaddingLabel> currentValue;

  const std::shared_ptr<ZMImageView>& bottomImageView() const { return bottomImageView_; }

  void commonInit();

private:
  std::shared_ptr<PaddingLabel> pill_;
  std::shared_ptr<ZMImageView> bottomImageView_;
};

} // namespace dazizo
