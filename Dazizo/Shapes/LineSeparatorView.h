// The standard hairline separator: a styled view one point high, pale grey unless its style says otherwise.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"

namespace dazizo {

class LineSeparatorView : public ZMView {
public:
  static UIViewStyle defaultSeparatorStyle() { return UIViewStyle(Colors::mf(MFColors::paleGrey)); }

  explicit LineSeparatorView(StyledCreation creation, const UIViewStyleable& style = defaultSeparatorStyle());
  /// Applies the style and adds a required, active height constraint of 1 point; width and position come from
  /// the caller (run by `makeStyled`).
  void commonInit();
};

} // namespace dazizo
