// A position in a sectioned list: section and row (item, for collections).
#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace ui {

struct IndexPath {
  int section = 0;
  int row = 0;

  constexpr IndexPath() = default;
  constexpr IndexPath(int row, int section) : section(section), row(row) {}
  static constexpr IndexPath forRow(int row, int section) { return {row, section}; }
  static constexpr IndexPath forItem(int item, int section) { return {item, section}; }
  constexpr int item() const { return row; }

  friend constexpr bool operator==(const IndexPath&, const IndexPath&) = default;
  /// Section first, then row.
  friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

} // namespace ui

template <>
struct std::hash<ui::IndexPath> {
  std::size_t operator()(const ui::IndexPath& p) const noexcept {
    return std::hash<long long>()((static_cast<long long>(p.section) << 32) ^ static_cast<unsigned>(p.row));
  }
};
