// The primary action button: shows its request's progress as a spinning disc, then its outcome (a tick, a shaken
// exclamation mark, a nudging arrow, or straight back to rest), with haptic feedback, and calls the screen back.
#pragma once

#include "Dazizo/Buttons/ZMButton.h"
#include "Dazizo/LayoutHelpers/ShapeLayers.h"
#include "Dazizo/Sliders/TickMarkLayer.h"
#include "platform/device/Haptics.h"

#include <functional>
#include <memory>
#include <optional>

namespace dazizo {

/// The arc of the submit button's spinner: a circle of a quarter of the rect's height in radius, starting at
/// twelve o'clock, in the square of the rect's height centred across its top.
class SpinnerLayer : public ui::ShapeLayer {
public:
  static std::shared_ptr<SpinnerLayer> make(const ui::Rect& frame, std::optional<ui::Color> strokeColor,
                                            std::optional<ui::Float> lineWidth, std::optional<ui::Float> strokeEnd);
};

class ZMSubmitButton : public ZMButton {
public:
  enum class ActivityCompletionState { nudgeToProceed, success, error, loadingCompleted };

  ZMSubmitButton(StyledCreation creation, const ButtonStyleable& style,
                 ResizableMetric resizableMetric = ResizableMetric::height);

  // Looks; the overlay colours and widths are read when an overlay is first built.
  ui::Color loadingStateColor = ui::Color::white();
  ui::Color errorColor;
  ui::Color successColor;
  ui::Color intermediateColor;
  std::optional<ui::Color> spinnerColor;
  std::optional<ui::Color> arrowColor;
  std::optional<ui::Color> exclaimationColor;
  std::optional<ui::Color> checkmarkColor;
  ui::Float spinnerLineWidth = 3.0;
  ui::Float arrowLineWidth = 3.0;
  ui::Float exclaimationLineWidth = 3.0;
  ui::Float checkmarkLineWidth = 3.0;
  ui::Float spinnerStrokeEnd = 0.8;

  /// Shrinks to a disc and spins; ignored while an ending is in progress.
  void startActivity();
  /// One second later shows `state`'s outcome, then keeps it (success and error with preservation) or grows back
  /// to rest, and finally calls `onCompletion`. Ending an activity that was never started just calls
  /// `onCompletion`.
  void endActivityWithState(ActivityCompletionState state, bool isStatePreservationRequired = false,
                            std::function<void()> onCompletion = {});
  /// True from `startActivity` until one second after `endActivityWithState`.
  bool isAnimating() const;
  /// The resting look back at once; the state and flags stay.
  void resetState();
  /// A quarter turn to a stop, a shake, then `completion`.
  void grindToHalt(std::function<void()> completion);

  void layoutSubviews() override;

  /// The overlay now mounted (tests and the gallery look at it).
  const std::shared_ptr<ui::Layer>& activeLayer() const { return activeLayer_; }

private:
  enum class ButtonState { original, spin, intermediate, success, error };

  std::weak_ptr<ZMSubmitButton> weakSelf();
  void captureSnapshot();
  void putSnapshotBack();
  void resetOverlay();
  void mountOverlay(const std::shared_ptr<ui::Layer>& overlay, const ui::Color& background, std::function<void()> then);
  void runSuccess(bool preserve, std::function<void()> onCompletion);
  void runError(bool preserve, std::function<void()> onCompletion);
  void runNudge(std::function<void()> onCompletion);
  void restore(std::function<void()> then);
  void finish(std::function<void()> onCompletion, bool backToOriginal);
  device::NotificationFeedbackGenerator& haptics();

  std::shared_ptr<SpinnerLayer> spinner();
  std::shared_ptr<RightArrowLayer> arrow();
  std::shared_ptr<ExclaimationLayer> exclaimation();
  std::shared_ptr<TickMarkLayer> checkMark();

  ButtonState submitState_ = ButtonState::original;
  bool isEndActivityInProgress_ = false;
  bool titleDetached_ = false;
  std::shared_ptr<ui::Layer> activeLayer_;

  bool didCaptureState_ = false;
  std::optional<ui::Float> originalWidth_;
  std::optional<ui::Float> originalCornerRadius_;
  std::optional<ui::Color> originalBackgroundColor_;
  std::optional<ui::Color> originalLayerBackgroundColor_;
  std::shared_ptr<ui::Label> originalTitleLabel_;

  std::unique_ptr<device::NotificationFeedbackGenerator> displayHapticGenerator_;
  std::shared_ptr<SpinnerLayer> theSpinner_;
  std::shared_ptr<RightArrowLayer> theArrow_;
  std::shared_ptr<ExclaimationLayer> theExclaimation_;
  std::shared_ptr<TickMarkLayer> theCheckMark_;
};

} // namespace dazizo
