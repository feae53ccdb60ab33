#include "Dazizo/ShadowCard/CellPosition.h"

#include <array>
#include <utility>

namespace dazizo::cell_position {

namespace {
constexpr std::array<std::pair<CellPosition, std::string_view>, 5> kRawValues{{
    {CellPosition::topCell, "topCell"},
    {CellPosition::middleCell, "middleCell"},
    {CellPosition::bottomCell, "bottomCell"},
    {CellPosition::normal, "normal"},
    {CellPosition::none, "none"},
}};
} // namespace

std::string_view rawValue(CellPosition position) {
  for (const auto& [p, raw] : kRawValues) {
    if (p == position) {
      return raw;
    }
  }
  return {};
}

std::optional<CellPosition> fromRawValue(std::string_view raw) {
  for (const auto& [p, r] : kRawValues) {
    if (r == raw) {
      return p;
    }
  }
  return std::nullopt;
}

ui::RectCorner validRoundedCorners(CellPosition position) {
  switch (position) {
  case CellPosition::topCell:
    return ui::RectCorner::topLeft | ui::RectCorner::topRight;
  case CellPosition::bottomCell:
    return ui::RectCorner::bottomLeft | ui::RectCorner::bottomRight;
  case CellPosition::normal:
    return ui::RectCorner::allCorners;
  case CellPosition::middleCell:
  case CellPosition::none:
    return ui::RectCorner::none;
  }
  return ui::RectCorner::none;
}

} // namespace dazizo::cell_position
