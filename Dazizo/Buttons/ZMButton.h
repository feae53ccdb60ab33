// The kit's styled button: rounded corners, a wrapping centred title, the style's colours, font and border, an
// intrinsic size whose free dimension follows the title, a tap margin, a light haptic on every tap, and a
// disabled look with an info icon.
#pragma once

#include "Dazizo/BaseViews/GenericStyleable.h"
#include "Dazizo/Theme/ButtonStyle.h"
#include "platform/device/Haptics.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Button.h"

#include <memory>

namespace dazizo {

/// The dimension of the intrinsic size that follows the title.
enum class ResizableMetric { width, height };

class ZMButton : public ui::Button, public GenericStyleable<ButtonStyleable> {
public:
  /// The look of a button made without a style: an 8-point Lato Bold title, and the equity palette's
  /// background colour for background, title and disabled state, without a border.
  static ButtonStyle defaultStyle();

  /// 1 by 1 at the origin until laid out; make it with `makeStyled<ZMButton>(style, metric)`.
  ZMButton(StyledCreation, const ButtonStyleable& style, ResizableMetric resizableMetric = ResizableMetric::height);
  /// The default style and `height`: `makeStyled<ZMButton>()`.
  explicit ZMButton(StyledCreation creation) : ZMButton(creation, defaultStyle()) {}

  /// Title colour (the kit's white becomes its forever-white, so a white title stays light in dark mode), font,
  /// background colour, border (1 point in the border colour, none without one). The style kept from creation,
  /// which `setEnabled` and the appearance follow, is not replaced.
  void applyStyle(const ButtonStyleable& style) override;
  const ButtonStyle& style() const { return style_; }
  ResizableMetric resizableMetric() const { return resizableMetric_; }

  /// The platform's state, then the creation style's background or disabled colour (even when unchanged).
  void setEnabled(bool enabled) override;

  /// With `height` the title wraps in the current width and the height follows; with `width` the title fits the
  /// current height and the width follows; the content insets are added either way.
  ui::Size intrinsicContentSize() const override;
  /// The platform's layout, then the title wraps at the button's width.
  void layoutSubviews() override;
  /// The creation style's border colour is set again for the new appearance.
  void traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) override;
  /// The bounds grown by the tap margin on every side.
  bool pointInside(ui::Point point) const override;

  /// Touches within `pixel` points outside the bounds count as inside; a later call replaces the margin.
  void increaseTapAreaBy(ui::Float pixel) { increasedTapArea_ = pixel; }
  /// Grey with a forever-white title and the info icon after it; the button stays enabled and tappable.
  void setDisabledStateWithInfoIcon();
  /// Applies every style it receives, on the main thread, while the button lives.
  rx::Binder<ButtonStyle> styleBinder();

  void commonInit();

protected:
  /// The button's own touch-up-inside handler, after the haptic; nothing unless a subclass acts.
  virtual void didTapButton() {}

private:
  void buttonTapped();

  /// Made with the light style at the first tap.
  std::unique_ptr<device::ImpactFeedbackGenerator> impactGenerator_;
  ButtonStyle style_;
  ResizableMetric resizableMetric_;
  ui::Float increasedTapArea_ = 0;
};

} // namespace dazizo
