#include "Dazizo/ProgressViews/ZMProgressView.h"

#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/Check.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/ui/ViewAnimation.h"

#include <cmath>

namespace dazizo {

namespace {
constexpr float kRestartValue = 0.01f;
constexpr double kFillDelay = 0.1;
constexpr double kFillDuration = 1.0;
} // namespace

std::shared_ptr<ZMProgressView> ZMProgressView::make(const ui::Rect& frame) {
  auto view = std::make_shared<ZMProgressView>(frame);
  view->addSubview(view->indicatorView_);
  return view;
}

ZMProgressView::ZMProgressView(const ui::Rect& frame) {
  setFrame(frame);
  trackTintColor = Colors::mf(MFColors::paleGrey).uiColor();
  progressTintColor = Colors::mf(MFColors::squash).uiColor();
  indicatorView_->setBackgroundColor(Colors::mf(MFColors::squash).uiColor());
  indicatorView_->setFrame({{0, -1.5}, {2.3, 7}});
}

void ZMProgressView::layoutSubviews() {
  ui::ProgressView::layoutSubviews();
  bringSubviewToFront(indicatorView_.get());
}

void ZMProgressView::setUpIndicatorView(float progressValue) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (std::isnan(progressValue)) {
    return;
  }
  indicatorView_->setCenter({0, indicatorView_->center().y});
  for (const auto& sublayer : layer()->sublayers()) {
    sublayer->removeAllAnimations();
  }
  setProgress(kRestartValue, false);
  std::weak_ptr<ZMProgressView> weak = std::static_pointer_cast<ZMProgressView>(sharedView());
  foundation::DispatchQueue::main()->asyncAfter(kFillDelay, [weak, progressValue] {
    if (!weak.lock()) {
      return;
    }
    ui::View::animate(kFillDuration, 0, ui::AnimationOptions::curveLinear, [weak, progressValue] {
      const auto bar = weak.lock();
      if (!bar) {
        return;
      }
      const float share = std::fabs(progressValue) / 100;
      // Set inside this block, the fill moves with the block's linear second.
      bar->setProgress(share, false);
      const ui::Float width = bar->frame().size.width;
      bar->indicatorView_->setCenter({std::min<ui::Float>(share * width, width), bar->indicatorView_->center().y});
    });
  });
}

rx::Binder<float> ZMProgressView::progressValue() {
  return rx::Binder<float>(std::static_pointer_cast<ZMProgressView>(sharedView()),
                           [](ZMProgressView& bar, const float& value) { bar.setUpIndicatorView(value); });
}

} // namespace dazizo
