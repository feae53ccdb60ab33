#include "Dazizo/TextInput/ZMTextView.h"

namespace dazizo {

ZMTextView::ZMTextView(StyledCreation, const LabelStyleable& style)
    : ui::TextView(ui::Rect{{0, 0}, {1, 1}}),
      style_(style.customFont(), style.foregroundColor(), style.backgroundColor()) {}

void ZMTextView::commonInit() {
  setTextColor(style_.foregroundColor().uiColor());
  setFont(style_.customFont().uiFont());
  setBackgroundColor(style_.backgroundColor().uiColor());
  adjustsFontForContentSizeCategory = true;
}

} // namespace dazizo
