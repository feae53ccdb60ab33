#include "Dazizo/Buttons/ZMSubmitButton.h"

#include "Dazizo/LayoutHelpers/LayerAnimations.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/Check.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ViewAnimation.h"

#include <numbers>

namespace dazizo {

namespace {
constexpr double kOutcomeDelay = 1.0;
constexpr double kCrossFade = 0.3;
constexpr double kSuccessPause = 1.0;

void afterDelay(double seconds, std::function<void()> step) {
  foundation::DispatchQueue::main()->asyncAfter(seconds, std::move(step));
}
} // namespace

std::shared_ptr<SpinnerLayer> SpinnerLayer::make(const ui::Rect& frame, std::optional<ui::Color> strokeColor,
                                                 std::optional<ui::Float> lineWidth,
                                                 std::optional<ui::Float> strokeEnd) {
  auto layer = std::make_shared<SpinnerLayer>();
  layer->setFrame(topCentredSquare(frame));
  const ui::Point centre{frame.size.width / 2, frame.size.height / 2};
  layer->path =
      ui::BezierPath::arc(centre, frame.size.height / 4, -std::numbers::pi / 2, 3 * std::numbers::pi / 2, true);
  layer->strokeColor = strokeColor;
  layer->lineWidth = lineWidth.value_or(1);
  layer->strokeEnd = strokeEnd.value_or(1);
  layer->fillColor = std::nullopt;
  layer->lineCap = ui::LineCap::butt;
  return layer;
}

ZMSubmitButton::ZMSubmitButton(StyledCreation creation, const ButtonStyleable& style, ResizableMetric resizableMetric)
    : ZMButton(creation, style, resizableMetric), errorColor(Colors::mf(MFColors::fadedRed).uiColor()),
      successColor(Colors::mf(MFColors::kermitGreen).uiColor()),
      intermediateColor(Colors::mf(MFColors::white).uiColor()),
      spinnerColor(Colors::mf(MFColors::brightSkyBlue).uiColor()),
      arrowColor(Colors::mf(MFColors::brightSkyBlue).uiColor()),
      exclaimationColor(Colors::mf(MFColors::white).uiColor()), checkmarkColor(Colors::mf(MFColors::white).uiColor()) {}

std::weak_ptr<ZMSubmitButton> ZMSubmitButton::weakSelf() {
  return std::static_pointer_cast<ZMSubmitButton>(sharedView());
}

bool ZMSubmitButton::isAnimating() const {
  return submitState_ == ButtonState::spin;
}

void ZMSubmitButton::startActivity() {
  DUDUV_DCHECK_MAIN_THREAD();
  if (isEndActivityInProgress_) {
    return;
  }
  isUserInteractionEnabled = false;
  captureSnapshot();
  titleDetached_ = true;
  titleLabel()->removeFromSuperview();
  resetOverlay();
  auto weak = weakSelf();
  layer_ext::animateWidthTo(*layer(), std::nullopt, [weak] {
    auto self = weak.lock();
    if (!self) {
      return;
    }
    layer_ext::chamferEdgesTo(*self->layer());
    self->activeLayer_ = self->spinner();
    self->layer()->addSublayer(self->activeLayer_);
    ui::View::animate(
        kCrossFade, 0, ui::AnimationOptions::transitionCrossDissolve,
        [weak] {
          if (auto button = weak.lock()) {
            button->setBackgroundColor(button->loadingStateColor);
          }
        },
        [weak](bool) {
          if (auto button = weak.lock()) {
            layer_ext::spinIndefinitely(*button->spinner());
          }
        });
  });
  submitState_ = ButtonState::spin;
}

void ZMSubmitButton::endActivityWithState(ActivityCompletionState state, bool isStatePreservationRequired,
                                          std::function<void()> onCompletion) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!didCaptureState_) {
    // Nothing was started on this button: there is no look to end, only the caller to answer.
    if (onCompletion) {
      onCompletion();
    }
    return;
  }
  isEndActivityInProgress_ = true;
  auto weak = weakSelf();
  afterDelay(kOutcomeDelay, [weak, state, isStatePreservationRequired, onCompletion] {
    auto self = weak.lock();
    if (!self) {
      return;
    }
    self->resetOverlay();
    switch (state) {
    case ActivityCompletionState::success:
      self->submitState_ = ButtonState::success;
      self->runSuccess(isStatePreservationRequired, onCompletion);
      break;
    case ActivityCompletionState::error:
      self->submitState_ = ButtonState::error;
      self->runError(isStatePreservationRequired, onCompletion);
      break;
    case ActivityCompletionState::nudgeToProceed:
      self->submitState_ = ButtonState::intermediate;
      self->runNudge(onCompletion);
      break;
    case ActivityCompletionState::loadingCompleted:
      self->submitState_ = ButtonState::original;
      self->restore([weak, onCompletion] {
        if (auto button = weak.lock()) {
          button->finish(onCompletion, false);
        }
      });
      break;
    }
  });
}

void ZMSubmitButton::mountOverlay(const std::shared_ptr<ui::Layer>& overlay, const ui::Color& background,
                                  std::function<void()> then) {
  if (activeLayer_) {
    activeLayer_->removeFromSuperlayer();
  }
  activeLayer_ = overlay;
  layer()->addSublayer(overlay);
  auto weak = weakSelf();
  ui::View::animate(
      kCrossFade, 0, ui::AnimationOptions::transitionCrossDissolve,
      [weak, background] {
        if (auto button = weak.lock()) {
          button->setBackgroundColor(background);
        }
      },
      [then = std::move(then)](bool) { then(); });
}

void ZMSubmitButton::runSuccess(bool preserve, std::function<void()> onCompletion) {
  auto weak = weakSelf();
  mountOverlay(checkMark(), successColor, [weak, preserve, onCompletion] {
    auto self = weak.lock();
    if (!self) {
      return;
    }
    layer_ext::animateStrokeEnd(*self->checkMark(), [weak, preserve, onCompletion] {
      auto button = weak.lock();
      if (!button) {
        return;
      }
      button->haptics().notificationOccurred(device::NotificationFeedbackType::success);
      afterDelay(kSuccessPause, [weak, preserve, onCompletion] {
        auto later = weak.lock();
        if (!later) {
          return;
        }
        if (preserve) {
          later->finish(onCompletion, false);
          return;
        }
        later->restore([weak, onCompletion] {
          if (auto restored = weak.lock()) {
            restored->finish(onCompletion, true);
          }
        });
      });
    });
  });
}

void ZMSubmitButton::runError(bool preserve, std::function<void()> onCompletion) {
  auto weak = weakSelf();
  mountOverlay(exclaimation(), errorColor, [weak, preserve, onCompletion] {
    auto self = weak.lock();
    if (!self) {
      return;
    }
    self->haptics().notificationOccurred(device::NotificationFeedbackType::error);
    layer_ext::shake(*self->layer(), [weak, preserve, onCompletion] {
      auto button = weak.lock();
      if (!button) {
        return;
      }
      if (preserve) {
        button->finish(onCompletion, false);
        return;
      }
      layer_ext::shake(*button->layer(), [weak, onCompletion] {
        if (auto shaken = weak.lock()) {
          shaken->restore([weak, onCompletion] {
            if (auto restored = weak.lock()) {
              restored->finish(onCompletion, true);
            }
          });
        }
      });
    });
  });
}

void ZMSubmitButton::runNudge(std::function<void()> onCompletion) {
  auto weak = weakSelf();
  mountOverlay(arrow(), intermediateColor, [weak, onCompletion] {
    if (auto self = weak.lock()) {
      layer_ext::nudgeRight(*self->arrow());
      self->finish(onCompletion, false);
    }
  });
}

void ZMSubmitButton::restore(std::function<void()> then) {
  resetOverlay();
  layer()->removeAllAnimations();
  auto weak = weakSelf();
  ui::View::animate(
      kCrossFade, 0, ui::AnimationOptions::transitionCrossDissolve,
      [weak] {
        if (auto button = weak.lock()) {
          button->setBackgroundColor(button->originalBackgroundColor_.value_or(ui::Color::clear()));
          layer_ext::chamferEdgesTo(*button->layer(), button->originalCornerRadius_);
        }
      },
      [weak, then = std::move(then)](bool) {
        auto button = weak.lock();
        if (!button) {
          return;
        }
        layer_ext::animateWidthTo(*button->layer(), button->originalWidth_, [weak, then] {
          if (auto grown = weak.lock()) {
            grown->putSnapshotBack();
            then();
          }
        });
      });
}

void ZMSubmitButton::finish(std::function<void()> onCompletion, bool backToOriginal) {
  isUserInteractionEnabled = true;
  isEndActivityInProgress_ = false;
  if (onCompletion) {
    onCompletion();
  }
  if (backToOriginal) {
    submitState_ = ButtonState::original;
  }
}

void ZMSubmitButton::resetState() {
  resetOverlay();
  putSnapshotBack();
}

void ZMSubmitButton::grindToHalt(std::function<void()> completion) {
  auto weak = weakSelf();
  ui::Transaction::begin();
  ui::Transaction::setCompletionBlock([weak, completion = std::move(completion)] {
    if (auto self = weak.lock()) {
      layer_ext::shake(*self->layer(), completion);
    }
  });
  layer_ext::spinFor(*layer(), 0.4);
  ui::Transaction::commit();
}

void ZMSubmitButton::layoutSubviews() {
  ZMButton::layoutSubviews();
  if (titleDetached_) {
    // The platform button puts its title label back on layout; while the disc shows, it stays out.
    titleLabel()->removeFromSuperview();
  }
  if (submitState_ != ButtonState::original) {
    layer()->cornerRadius = bounds().size.height / 2;
  }
}

void ZMSubmitButton::captureSnapshot() {
  if (didCaptureState_) {
    return;
  }
  didCaptureState_ = true;
  originalWidth_ = bounds().size.width;
  originalCornerRadius_ = layer()->cornerRadius;
  originalBackgroundColor_ = backgroundColor();
  originalLayerBackgroundColor_ = layer()->backgroundColor;
  originalTitleLabel_ = titleLabel();
}

void ZMSubmitButton::putSnapshotBack() {
  if (originalWidth_) {
    const ui::Rect b = bounds();
    setBounds({b.origin, {*originalWidth_, b.size.height}});
  }
  titleDetached_ = false;
  if (originalTitleLabel_) {
    addSubview(originalTitleLabel_);
  }
  if (originalCornerRadius_) {
    layer()->cornerRadius = *originalCornerRadius_;
  }
  layer()->backgroundColor = originalLayerBackgroundColor_.value_or(ui::Color::clear());
}

void ZMSubmitButton::resetOverlay() {
  if (!activeLayer_) {
    return;
  }
  layer_ext::reset(*activeLayer_);
  if (activeLayer_ == theCheckMark_) {
    theCheckMark_->strokeEnd = 0;
  }
}

device::NotificationFeedbackGenerator& ZMSubmitButton::haptics() {
  if (!displayHapticGenerator_) {
    displayHapticGenerator_ = std::make_unique<device::NotificationFeedbackGenerator>();
  }
  return *displayHapticGenerator_;
}

std::shared_ptr<SpinnerLayer> ZMSubmitButton::spinner() {
  if (!theSpinner_) {
    theSpinner_ = SpinnerLayer::make(bounds(), spinnerColor, spinnerLineWidth, spinnerStrokeEnd);
  }
  return theSpinner_;
}

std::shared_ptr<RightArrowLayer> ZMSubmitButton::arrow() {
  if (!theArrow_) {
    theArrow_ = RightArrowLayer::make(bounds(), arrowColor, arrowLineWidth);
  }
  return theArrow_;
}

std::shared_ptr<ExclaimationLayer> ZMSubmitButton::exclaimation() {
  if (!theExclaimation_) {
    theExclaimation_ = ExclaimationLayer::make(bounds(), exclaimationColor, exclaimationLineWidth);
  }
  return theExclaimation_;
}

std::shared_ptr<TickMarkLayer> ZMSubmitButton::checkMark() {
  if (!theCheckMark_) {
    theCheckMark_ = TickMarkLayer::make(bounds(), checkmarkColor, checkmarkLineWidth);
  }
  return theCheckMark_;
}

} // namespace dazizo
