// The kit's progress bar in the theme's colours, with a small upright marker riding on the end of the fill. A
// new percentage restarts the bar from almost empty and, a tenth of a second later, fills it in one linear
// second while the marker travels with it.
#pragma once

#include "platform/rx/Driver.h"
#include "platform/ui/StatusViews.h"

#include <memory>

namespace dazizo {

class ZMProgressView : public ui::ProgressView {
public:
  /// A pale grey track, a squash fill and the squash marker (2.3 by 7 points, standing 1.5 above the track).
  static std::shared_ptr<ZMProgressView> make(const ui::Rect& frame = {});
  /// Use `make`, which also adds the marker.
  explicit ZMProgressView(const ui::Rect& frame);

  /// Shows a percentage (0 to 100; its absolute value, full above 100). NaN changes nothing. A fill still
  /// running is stopped and the bar starts again from 0.01 with the marker at the left edge.
  void setUpIndicatorView(float progressValue);
  /// Calls `setUpIndicatorView` with every value, on the main thread, while the bar lives.
  rx::Binder<float> progressValue();

  /// The platform's layout, with the marker kept above the track and the fill.
  void layoutSubviews() override;

  const std::shared_ptr<ui::View>& indicatorView() const { return indicatorView_; }

private:
  std::shared_ptr<ui::View> indicatorView_ = std::make_shared<ui::View>();
};

} // namespace dazizo
