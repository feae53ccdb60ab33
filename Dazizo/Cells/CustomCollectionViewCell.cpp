#include "Dazizo/Cells/CustomCollectionViewCell.h"

#include "Dazizo/Theme/Colors.h"

namespace dazizo {

CustomCollectionViewCell::CustomCollectionViewCell() {
  accessibilityTraits = ui::AccessibilityTraits::button;
  setBackgroundColor(Colors::mf(MFColors::white).uiColor());
}

} // namespace dazizo
