// Placeholder until text input is built: the kit's styled text view, only as far as the terms view needs it.
#pragma once

#include "Dazizo/BaseViews/GenericStyleable.h"
#include "Dazizo/Theme/Styles.h"
#include "platform/ui/TextView.h"

namespace dazizo {

class ZMTextView : public ui::TextView {
public:
  /// A 1-by-1 frame at the origin; make it with `makeStyled<ZMTextView>(style)`.
  ZMTextView(StyledCreation, const LabelStyleable& style);
  /// Applies the creation style: text colour, font (following the text size) and background.
  void commonInit();

private:
  LabelStyle style_;
};

} // namespace dazizo
