// The perforation of a ticket: a round notch at each end, centred on the strip's edges, and a dashed line
// between them, all in the page's grouped background colour.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Shadows/DashedLines.h"
#include "platform/ui/StackView.h"

#include <memory>

namespace dazizo {

class TicketSeparatorStack : public ui::StackView {
public:
  TicketSeparatorStack();
  explicit TicketSeparatorStack(const ui::Rect& frame);

  /// Rounds each notch on the side facing the middle, and lays the dashes along the strip between them.
  void layoutSubviews() override;

  const std::shared_ptr<ZMView>& leftCircle() const { return leftCircle_; }
  const std::shared_ptr<ZMView>& rightCircle() const { return rightCircle_; }
  const std::shared_ptr<ZMView>& separator() const { return separator_; }

private:
  struct Parts {
    std::shared_ptr<ZMView> leftCircle, separator, rightCircle;
  };
  static Parts makeParts();
  TicketSeparatorStack(const ui::Rect& frame, Parts parts);

  static constexpr ui::Float viewHeight_ = 20;
  std::shared_ptr<ZMView> leftCircle_;
  std::shared_ptr<ZMView> rightCircle_;
  std::shared_ptr<ZMView> separator_;
  SingleDashedLine dashes_;
};

} // namespace dazizo
