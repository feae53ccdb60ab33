// Where a card sits in a list that reads as one grouped card: which of its corners are rounded.
#pragma once

#include "platform/ui/Geometry.h"

#include <optional>
#include <string_view>

namespace dazizo {

enum class CellPosition { topCell, middleCell, bottomCell, normal, none };

namespace cell_position {

std::string_view rawValue(CellPosition position);
/// Exactly the five case names, compared case-sensitively; anything else is none.
std::optional<CellPosition> fromRawValue(std::string_view raw);
/// Top cell: the top corners; bottom cell: the bottom corners; normal: all four; middle cell and none: no corner.
ui::RectCorner validRoundedCorners(CellPosition position);

} // namespace cell_position

} // namespace dazizo
