// Call-to-action pieces: a sort option whose direction cycles, a button made from one, and the eye button that
// shows whether values are hidden.
#pragma once

#include "Dazizo/Buttons/ZMButton.h"
#include "Dazizo/Collections/ComparisonResult.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dazizo {

/// Ascending, then descending, then no direction, then ascending again.
void toggle(ComparisonResult& state);

/// One call-to-action option: title, icon, style and its sort direction.
class CTAViewModel {
public:
  CTAViewModel(ButtonStyle style, std::string title, std::optional<ui::Image> icon, ComparisonResult state)
      : title_(std::move(title)), icon_(std::move(icon)), state(state), style_(std::move(style)) {}

  const std::string& title() const { return title_; }
  const std::optional<ui::Image>& icon() const { return icon_; }
  const ButtonStyle& style() const { return style_; }
  ComparisonResult currentState() const { return state; }

private:
  std::string title_;
  std::optional<ui::Image> icon_;

public:
  ComparisonResult state;

private:
  ButtonStyle style_;
};

/// A styled button showing its option's title (not its icon or direction).
class ButtonWithIconAndTitle : public ZMButton {
public:
  ButtonWithIconAndTitle(StyledCreation creation, CTAViewModel viewModel);
  void commonInit();
  const CTAViewModel& viewModel() const { return viewModel_; }

private:
  CTAViewModel viewModel_;
};

/// The eye button: reports taps to its view model and shows the closed eye while values are masked.
class ZMMaskButton : public ZMButton {
public:
  struct Input {
    rx::Driver<rx::Unit> didTap;
  };
  struct Output {
    rx::Driver<bool> isMasked;
  };
  /// A view model from taps to the masked flag, boxed.
  using ViewModel = UIKitAnyViewModelTransformable<Input, Output>;

  ZMMaskButton(StyledCreation creation, const ButtonStyleable& style,
               ResizableMetric resizableMetric = ResizableMetric::height)
      : ZMButton(creation, style, resizableMetric) {}

  /// Binds the view model: taps in, `transform` once, each masked value shown (in a later turn of the main queue)
  /// as the closed or open eye. No eye shows before the first value. Configuring twice adds a second binding.
  void configure(const ViewModel& viewModel);
  /// Ends the binding; the image shown stays.
  void disableMask();

  /// Always 20 by 10 points.
  ui::Size intrinsicContentSize() const override { return {20, 10}; }
  /// The bounds grown by 16 points on every side.
  bool pointInside(ui::Point point) const override;

  rx::DisposeBag maskableDisposeBag;
};

} // namespace dazizo
