// A ring drawn by a shape layer whose stroke grows, chases itself and turns, centred in its superview.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Layer.h"
#include "platform/ui/StatusViews.h"

#include <memory>
#include <vector>

namespace dazizo {

class CustomSpinnerView : public ui::View {
public:
  /// A zero frame, clear, with a 2-point ring in the kit's blue over the kit's white fill; make it with `make()`.
  static std::shared_ptr<CustomSpinnerView> make();
  CustomSpinnerView();

  /// The ring's stroke end and stroke start each run 0 to 1 in 2 s of a 2.5 s cycle (the start half a second
  /// behind), without end, while the ring turns once every 4 s. Calling again replaces them.
  void startAnimating();
  /// Removes every animation of the ring.
  void stopAnimating();
  /// The ring's fill and stroke; both follow the light or dark appearance.
  void setFillColor(const ui::Color& color, Colors strokeColor = Colors::mf(MFColors::brightSkyBlue));

  /// Centred in the superview (at 0, 0 without one); the ring is a circle of radius 10 around the view's origin.
  void layoutSubviews() override;
  void traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) override;

  const std::shared_ptr<ui::ShapeLayer>& shapeLayer() const { return shapeLayer_; }

private:
  void applyColors();

  std::shared_ptr<ui::ShapeLayer> shapeLayer_ = std::make_shared<ui::ShapeLayer>();
  /// Built once; every start adds these again.
  std::shared_ptr<ui::Animation> strokeEndAnimation_;
  std::shared_ptr<ui::Animation> strokeStartAnimation_;
  std::shared_ptr<ui::Animation> rotationAnimation_;
  ui::Color fillColor_;
  Colors strokeColor_ = Colors::mf(MFColors::brightSkyBlue);
};

/// The small indicator at the end of paginated lists: the turning ring of `CustomSpinnerView`.
class CustomPaginationActivityIndicatorView : public ui::ActivityIndicatorView {
public:
  explicit CustomPaginationActivityIndicatorView(const ui::Rect& frame = {});

  /// Mounts and turns the ring and listens for the foreground (again on every call).
  void startAnimating() override;
  /// Hides, stops and unmounts the ring and stops listening.
  void stopAnimating() override;
  void handleAnimationForApplicationForegroundEnter();
  void setFillColor(const ui::Color& color, Colors strokeColor = Colors::mf(MFColors::brightSkyBlue));
  rx::Binder<bool> isAnimatingBinder();

  const std::shared_ptr<CustomSpinnerView>& spinnerView();

private:
  std::shared_ptr<CustomSpinnerView> spinnerView_;
  std::vector<foundation::ObserverToken> observers_;
};

} // namespace dazizo
