// Registering and dequeuing table and collection cells by their class name.
#pragma once

#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/TableView.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

/// A table cell class: its name (the reuse identifier) and how to make one from code.
struct TableCellType {
  std::string name;
  ui::TableView::CellFactory make;

  template <class Cell>
  static TableCellType of() {
    return {view_ext::name<Cell>(), [](const std::string& identifier) {
              return std::make_shared<Cell>(ui::TableViewCellStyle::defaultStyle, identifier);
            }};
  }
};

namespace table_ext {

/// Registers the class itself under the custom identifier, or under its name when there is none.
void registerCellWithClass(ui::TableView& table, const TableCellType& type,
                           const std::optional<std::string>& customIdentifier = std::nullopt);
template <class Cell>
void registerCellWithClass(ui::TableView& table, const std::optional<std::string>& customIdentifier = std::nullopt) {
  registerCellWithClass(table, TableCellType::of<Cell>(), customIdentifier);
}
/// `registerCellWithClass` for each class, in order, under its name.
void registerCellClasses(ui::TableView& table, const std::vector<TableCellType>& types);

/// A cell dequeued under the class's name for the index path, or null when the cell there is of another class.
template <class Cell>
std::shared_ptr<Cell> dequeueCell(ui::TableView& table, const ui::IndexPath& indexPath) {
  return std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(view_ext::name<Cell>(), indexPath));
}

} // namespace table_ext

namespace collection_ext {

/// Registers the class under its name.
template <class Cell>
void registerCellWithClass(ui::CollectionView& collection) {
  collection.registerCellClass<Cell>(view_ext::name<Cell>());
}

/// A cell dequeued under the class's name for the index path, or null when the cell there is of another class.
template <class Cell>
std::shared_ptr<Cell> dequeueCell(ui::CollectionView& collection, const ui::IndexPath& indexPath) {
  return std::dynamic_pointer_cast<Cell>(collection.dequeueReusableCell(view_ext::name<Cell>(), indexPath));
}

} // namespace collection_ext

} // namespace dazizo
