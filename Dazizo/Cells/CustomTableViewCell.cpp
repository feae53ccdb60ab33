#include "Dazizo/Cells/CustomTableViewCell.h"

#include "Dazizo/Theme/Colors.h"

namespace dazizo {

CustomTableViewCell::CustomTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  accessibilityTraits = ui::AccessibilityTraits::button;
  selectionStyle = ui::TableViewCellSelectionStyle::none;
  setBackgroundColor(Colors::mf(MFColors::white).uiColor());
}

} // namespace dazizo
