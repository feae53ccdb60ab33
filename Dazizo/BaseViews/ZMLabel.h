// The kit's label: styled font, colour and background, dynamic type, multi-line by default, smooth text changes.
#pragma once

#include "Dazizo/BaseViews/GenericStyleable.h"
#include "Dazizo/Theme/Styles.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Label.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

class ZMLabel : public ui::Label, public GenericStyleable<LabelStyleable> {
public:
  /// A zero frame; the style is applied, then: an accessibility element without traits, dynamic type, unlimited
  /// lines wrapping by word. Make it with `makeStyled<ZMLabel>(style)`.
  ZMLabel(StyledCreation, const LabelStyleable& style);
  /// The element's text in the given frame; no style and none of the set-up, so the platform's defaults stay.
  ZMLabel(StyledCreation, const ui::AttributedString& element, const ui::Rect& frame);

  /// Text colour, font, background, full opacity and clipping to bounds; the style is not stored.
  void applyStyle(const LabelStyleable& style) final;
  /// The text replaced inside a 0.3 s cross-dissolve.
  void transitionSmoothly(const std::string& text);
  /// A given text (the empty one too) is shown; none takes the label out of its superview and keeps its text.
  void setTextOrRemoveFromSuperViewIfNill(const std::optional<std::string>& text);
  /// Sets the text colour on the main thread while the label lives.
  rx::Binder<ui::Color> textColorBinder();

  /// While `isMasked` is true the label shows "******" in place of any text with a digit; when it turns false
  /// the latest such text comes back with its attributes. Texts without digits are never masked; the text shown
  /// now counts as the first one.
  void enableMasking(const rx::Driver<bool>& isMasked);
  /// Ends the masking; the label keeps what it shows.
  void disableMasking();

  /// Owns the masking subscriptions; replace it to end them.
  rx::DisposeBag maskableDisposeBag;

  void commonInit();

private:
  std::optional<LabelStyle> style_;
};

} // namespace dazizo
