#include "Dazizo/ProgressViews/RoundedProgressView.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/DispatchQueue.h"

#include <algorithm>

namespace dazizo {

namespace progress_view {
void customAnimate(const std::shared_ptr<ui::ProgressView>& view, float value, bool isResetRequired) {
  DUDUV_DCHECK_MAIN_THREAD();
  for (const auto& sublayer : view->layer()->sublayers()) {
    sublayer->removeAllAnimations();
  }
  if (isResetRequired) {
    view->setProgress(0, false);
  }
  std::weak_ptr<ui::ProgressView> weak = view;
  foundation::DispatchQueue::main()->asyncAfter(0.1, [weak, value] {
    if (auto bar = weak.lock()) {
      bar->setProgress(std::clamp(value, 0.0f, 1.0f), true);
    }
  });
}
} // namespace progress_view

void RoundedProgressView::setAnimatedProgress(float value) {
  progress_view::customAnimate(std::static_pointer_cast<ui::ProgressView>(sharedView()), value, true);
}

void RoundedProgressView::setTrackTintColor(Colors color) {
  trackTintColor = color.uiColor();
  setNeedsDisplay();
}

void RoundedProgressView::layoutSubviews() {
  ui::ProgressView::layoutSubviews();
  const ui::Float radius = bounds().size.height / 2;
  for (const auto& part : subviews()) {
    part->setClipsToBounds(true);
    part->layer()->cornerRadius = radius;
  }
}

rx::Binder<float> RoundedProgressView::progressValue() {
  return rx::Binder<float>(std::static_pointer_cast<RoundedProgressView>(sharedView()),
                           [](RoundedProgressView& bar, const float& value) { bar.setAnimatedProgress(value); });
}

} // namespace dazizo
