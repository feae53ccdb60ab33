// A progress bar with fully rounded ends whose progress is set with an animation that starts from empty.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "platform/rx/Driver.h"
#include "platform/ui/StatusViews.h"

#include <memory>

namespace dazizo {

namespace progress_view {
/// Stops the running animations of the bar's sublayers, empties it when `isResetRequired`, and a tenth of a
/// second later (if the bar still exists) moves it with the platform's animation to `value` clamped to 0...1.
void customAnimate(const std::shared_ptr<ui::ProgressView>& view, float value, bool isResetRequired = true);
} // namespace progress_view

class RoundedProgressView : public ui::ProgressView {
public:
  explicit RoundedProgressView(ui::ProgressViewStyle style = ui::ProgressViewStyle::defaultStyle)
      : ui::ProgressView(style) {}

  float animatedProgress() const { return progress(); }
  /// Empties the bar, then fills it to `value` a tenth of a second later.
  void setAnimatedProgress(float value);
  void setTrackTintColor(Colors color);
  /// The platform's layout, then the track and the fill clip to round ends of half the bar's height.
  void layoutSubviews() override;
  /// Writes each value to `animatedProgress` on the main thread while the bar lives.
  rx::Binder<float> progressValue();
};

} // namespace dazizo
