// One step of changes between two section lists, in the terms of a table's batch update.
#pragma once

#include <compare>
#include <vector>

namespace datasources {

/// An item's place: section index and index inside the section.
struct ItemPath {
  int sectionIndex = 0;
  int itemIndex = 0;

  friend constexpr bool operator==(const ItemPath&, const ItemPath&) = default;
  friend constexpr auto operator<=>(const ItemPath&, const ItemPath&) = default;
};

/// The changes that take `originalSections` to `finalSections` as one batch update: deletions and updates name
/// places in the original list, insertions and move destinations places in the final one; whatever is not named
/// keeps its relative order and fills the remaining places.
template <class Section>
struct Changeset {
  std::vector<Section> originalSections;
  std::vector<Section> finalSections;

  std::vector<int> insertedSections;
  std::vector<int> deletedSections;
  /// (from, to) pairs.
  std::vector<std::pair<int, int>> movedSections;

  std::vector<ItemPath> insertedItems;
  std::vector<ItemPath> deletedItems;
  /// Same place before and after this step; the content changed.
  std::vector<ItemPath> updatedItems;
  /// (from, to) pairs.
  std::vector<std::pair<ItemPath, ItemPath>> movedItems;

  bool empty() const {
    return insertedSections.empty() && deletedSections.empty() && movedSections.empty() && insertedItems.empty() &&
           deletedItems.empty() && updatedItems.empty() && movedItems.empty();
  }
};

} // namespace datasources
