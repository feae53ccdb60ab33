// The loader of whole screens and sections: a white round badge with a soft shadow, in which a light-blue and a
// dark-blue triangle rise and fade in turn, in a loop of 2 seconds.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/rx/Driver.h"
#include "platform/ui/StatusViews.h"

#include <memory>
#include <vector>

namespace dazizo {

/// An upward triangle filled in its colour; its layer is masked to the triangle so its subviews show only inside.
class TriangleView : public ui::View {
public:
  TriangleView(const ui::Rect& frame, ui::Color color);
  void draw(const ui::Rect& rect, ui::GraphicsContext& context) override;

private:
  ui::Color color_;
};

class LightBlueTriangleView : public TriangleView {
public:
  explicit LightBlueTriangleView(const ui::Rect& frame);
};

/// The dark triangle with a white "D" in it.
class DarkBlueTriangleView : public TriangleView {
public:
  static std::shared_ptr<DarkBlueTriangleView> make(const ui::Rect& frame);
  explicit DarkBlueTriangleView(const ui::Rect& frame);
};

class CustomActivityIndicatorView : public ui::ActivityIndicatorView {
public:
  explicit CustomActivityIndicatorView(const ui::Rect& frame = {});

  /// Shows the badge and starts the loop; nothing when already animating. Restarts the loop whenever the
  /// application comes back to the foreground.
  void startAnimating() override;
  /// Hides, stops listening for the foreground, and takes every mounted view down.
  void stopAnimating() override;
  void handleAnimationForApplicationForegroundEnter();
  /// True starts, false stops, on the main thread while the indicator lives.
  rx::Binder<bool> isAnimatingBinder();

  const std::shared_ptr<ui::View>& badge() const { return logoImageview_; }
  const std::shared_ptr<TriangleView>& lightBlueTriangle() const { return lightBlueTriangleView_; }
  const std::shared_ptr<TriangleView>& darkBlueTriangle() const { return darkBlueTriangleView_; }

private:
  void loopAnimation();

  std::shared_ptr<TriangleView> lightBlueTriangleView_;
  std::shared_ptr<TriangleView> darkBlueTriangleView_;
  std::shared_ptr<ui::View> logoImageview_;
  std::vector<foundation::ObserverToken> observers_;
};

} // namespace dazizo
