// The kit's styled button: rounded corners, a wrapping centred title, the style's colours, font and border, and
// an intrinsic size whose free dimension follows the title.
#pragma once

#include "Dazizo/BaseViews/GenericStyleable.h"
#include "Dazizo/Theme/ButtonStyle.h"
#include "platform/ui/Button.h"

namespace dazizo {

/// The dimension of the intrinsic size that follows the title.
enum class ResizableMetric { width, height };

class ZMButton : public ui::Button, public GenericStyleable<ButtonStyleable> {
public:
  /// 1 by 1 at the origin until laid out; make it with `makeStyled<ZMButton>(style, metric)`.
  ZMButton(StyledCreation, const ButtonStyleable& style, ResizableMetric resizableMetric = ResizableMetric::height);

  /// Title colour, font, background colour, border (1 point in the border colour, none without one).
  void applyStyle(const ButtonStyleable& style) override;
  const ButtonStyle& style() const { return style_; }
  ResizableMetric resizableMetric() const { return resizableMetric_; }

  /// With `height` the title wraps in the current width and the height follows; with `width` the title fits the
  /// current height and the width follows; the content insets are added either way.
  ui::Size intrinsicContentSize() const override;
  /// The platform's layout, then the title wraps at the button's width.
  void layoutSubviews() override;

  void commonInit();

protected:
  /// The button's own touch-up-inside handler; nothing unless a subclass acts.
  virtual void didTapButton() {}

private:
  ButtonStyle style_;
  ResizableMetric resizableMetric_;
};

} // namespace dazizo
