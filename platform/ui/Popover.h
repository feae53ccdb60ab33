// Popover presentations: a controller shown in a bubble next to a source rectangle or bar button item, with an
// arrow towards it; on phones it adapts to another style unless its delegate answers none.
#pragma once

#include "platform/ui/NavigationBar.h"
#include "platform/ui/ViewController.h"

namespace ui {

class PopoverPresentationController;

enum class PopoverArrowDirection : std::uint32_t { up = 1, down = 2, left = 4, right = 8, any = 15, unknown = 0 };
constexpr bool allows(PopoverArrowDirection set, PopoverArrowDirection d) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(d)) != 0;
}

class PopoverPresentationControllerDelegate {
public:
  virtual ~PopoverPresentationControllerDelegate() = default;
  /// The style a popover takes in a compact width (every phone); `none` keeps it a popover. Full screen by default.
  virtual ModalPresentationStyle adaptivePresentationStyle(PresentationController& /*controller*/,
                                                           const TraitCollection& /*traits*/) {
    return ModalPresentationStyle::fullScreen;
  }
  /// Asked before a tap outside the popover dismisses it.
  virtual bool popoverShouldDismiss(PopoverPresentationController& /*controller*/) { return true; }
  /// Told after a tap outside dismissed the popover.
  virtual void popoverDidDismiss(PopoverPresentationController& /*controller*/) {}
};

/// Configured through `ViewController::popoverPresentationController()` before presenting. The popover takes the
/// presented controller's `preferredContentSize` (320 × 480 when zero), kept 10 points inside the container's safe
/// area, on the first permitted side with room (below, above, right, left, in that order) of the source, centred
/// on it where it fits. A tap outside it dismisses it.
class PopoverPresentationController : public PresentationController {
public:
  using PresentationController::PresentationController;

  PopoverArrowDirection permittedArrowDirections = PopoverArrowDirection::any;
  /// The view `sourceRect` is in; the popover points at the rectangle.
  std::weak_ptr<View> sourceView;
  Rect sourceRect;
  /// Or a bar button item: its custom view when it has one, else the navigation bar's trailing end.
  std::weak_ptr<BarButtonItem> barButtonItem;
  std::weak_ptr<PopoverPresentationControllerDelegate> delegate;
  std::optional<Color> backgroundColor;

  /// The side the arrow is on once placed (unknown before).
  PopoverArrowDirection arrowDirection() const { return arrow_; }
  /// The style the presentation shows in: the delegate's answer for compact width.
  ModalPresentationStyle adaptedStyle(const TraitCollection& traits);

  Rect frameOfPresentedViewInContainerView() const override;
  void presentationTransitionWillBegin() override;
  void dismissalTransitionDidEnd(bool completed) override;

private:
  Rect anchorInContainer(const View& container) const;
  void tappedOutside();
  mutable PopoverArrowDirection arrow_ = PopoverArrowDirection::unknown;
  std::shared_ptr<View> outside_;
};

} // namespace ui
