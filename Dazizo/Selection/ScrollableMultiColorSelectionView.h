// Placeholder until the scrollable multi-colour selection strip is built: its input and output records.
#pragma once

#include "platform/rx/Driver.h"
#include "platform/ui/Color.h"

#include <string>
#include <vector>

namespace dazizo {

/// One choice of the strip: its name and the colour it shows when selected.
struct MultiColorItem {
  std::string name;
  ui::Color selectedColor;
  bool operator==(const MultiColorItem&) const = default;
};

struct ScrollableMultiColorSelectionView {
  struct Input {
    /// The tapped choice.
    rx::Driver<int> itemSelected;
    rx::Driver<rx::Unit> leftIndicatorSelected;
    rx::Driver<rx::Unit> rightIndicatorSelected;
  };
  struct Output {
    rx::Driver<std::vector<MultiColorItem>> dataSource;
    /// The index the strip selects.
    rx::Driver<int> selectItem;
  };
};

} // namespace dazizo
