// The floating video window over one screen: a rounded container in the bottom-right corner that holds a video
// layer, grows in, can be dragged within a band at the bottom, snaps home when dragged out of it, can be flung
// away, and reports taps and its departure to a delegate.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "platform/device/Haptics.h"
#include "platform/ui/DynamicAnimator.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>

namespace dazizo {

/// Told about the floating window. Screens that also keep the window (`PictureInPictureManagerDataSource`) get
/// the standard answer to its departure from `PictureInPictureAdopter`.
class PictureInPictureManagerDelegate {
public:
  virtual ~PictureInPictureManagerDelegate() = default;
  /// The window has gone: removed, or flung out of its band.
  virtual void viewMovedOutOfView() = 0;
  /// The user tapped the window.
  virtual void pipViewTapped() = 0;
};

class PictureInPictureManager : public std::enable_shared_from_this<PictureInPictureManager> {
public:
  /// The window sits in `displayController`'s view (held weakly: once it is gone nothing is shown); only the
  /// size of `videoBounds` is used.
  static std::shared_ptr<PictureInPictureManager> make(const std::shared_ptr<ui::ViewController>& displayController,
                                                       ui::Rect videoBounds);
  PictureInPictureManager(const std::shared_ptr<ui::ViewController>& displayController, ui::Rect videoBounds);

  std::weak_ptr<PictureInPictureManagerDelegate> delegate;
  std::shared_ptr<ui::ViewController> displayController() const { return displayController_.lock(); }
  ui::Rect videoBounds() const { return videoBounds_; }

  /// Shows the window around `videoLayer` at home, growing in over 0.3 s with a medium tap at the end; when a
  /// window is already shown, removes it instead (without a handler) and adds nothing.
  void addViewToParent(const std::shared_ptr<ui::Layer>& videoLayer);
  /// Shrinks the window away over 0.3 s, then removes it, tells the delegate, forgets it and calls the handler.
  /// Nothing at all (no handler) when no window is shown.
  void removeViewFromParent(std::function<void()> completionHandler = {});
  /// A new clear container with corner radius 5, clipping, and the tap recogniser.
  std::shared_ptr<ZMView> containerViewInstance();

  void handleTap(ui::GestureRecognizer& gesture);
  /// Drags the window; out of the band it snaps home with a light tap; a release faster than 1000 points per
  /// second inside the band flings it, and the delegate hears once that it left.
  void handlePanGesture(ui::GestureRecognizer& gesture);

  /// The window while shown or being hidden.
  const std::shared_ptr<ZMView>& containerView() const { return containerView_; }
  /// Where the window rests: 20 points from the screen's right edge and from the bottom of the view.
  ui::Rect homeFrame() const;
  /// The band the window may be dragged in (the lower 40 % of the view, less 70 % of the window's height),
  /// computed on first use and kept.
  ui::Rect frameAllowed();

private:
  ui::DynamicAnimator& dynamicAnimator();

  std::weak_ptr<ui::ViewController> displayController_;
  ui::Rect videoBounds_;
  device::ImpactFeedbackGenerator displayImpactGenerator_{device::ImpactFeedbackStyle::medium};
  device::ImpactFeedbackGenerator snapImpactGenerator_{device::ImpactFeedbackStyle::light};
  std::shared_ptr<ui::DynamicAnimator> dynamicAnimator_;
  std::shared_ptr<ZMView> containerView_;
  std::optional<ui::Rect> frameAllowed_;
};

} // namespace dazizo
