// The base view of the kit: created with a view style, paints its background from it, and republishes every
// trait change (appearance, size classes, text size) as a stream.
#pragma once

#include "Dazizo/BaseViews/GenericStyleable.h"
#include "Dazizo/Theme/Styles.h"
#include "platform/rx/Driver.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Control.h"
#include "platform/ui/View.h"

#include <memory>

namespace dazizo {

class ZMView : public ui::View, public GenericStyleable<UIViewStyleable> {
public:
  /// The style of a view made without one: the kit's white.
  static UIViewStyle defaultStyle() { return UIViewStyle(Colors::mf(MFColors::white)); }

  /// A zero frame (sizes come from Auto Layout); make it with `makeStyled<ZMView>(style)`.
  ZMView(StyledCreation, const UIViewStyleable& style = defaultStyle());

  /// Sets the background colour from the style. Subclasses apply more and call this to keep the background.
  void applyStyle(const UIViewStyleable& style) override;
  /// The platform's handling, then the current traits on `traitCollectionChangedTo`, on every call.
  void traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) override;
  /// The traits of each change after subscribing, on the main thread; no initial value, never fails.
  rx::Driver<ui::TraitCollection> traitCollectionChangedTo() const;

  /// Applies the creation style through the most derived `applyStyle` (run by `makeStyled`).
  void commonInit();

private:
  rx::PublishSubject<ui::TraitCollection> traitCollectionPS_;
  UIViewStyle style_;
};

/// A control with a view style, without the trait stream.
class ZMControl : public ui::Control {
public:
  ZMControl(StyledCreation, const ui::Rect& frame, const UIViewStyleable& style);
  virtual void applyStyle(const UIViewStyleable& style);
  void commonInit();

private:
  UIViewStyle style_;
};

} // namespace dazizo
