// The kit's base table cell: a button to accessibility, no selection highlight, the kit's white background.
#pragma once

#include "platform/ui/TableView.h"

namespace dazizo {

class CustomTableViewCell : public ui::TableViewCell {
public:
  explicit CustomTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::defaultStyle,
                               std::string reuseIdentifier = {});
};

} // namespace dazizo
