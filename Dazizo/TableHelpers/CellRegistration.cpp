#include "Dazizo/TableHelpers/CellRegistration.h"

namespace dazizo::table_ext {

void registerCellWithClass(ui::TableView& table, const TableCellType& type,
                           const std::optional<std::string>& customIdentifier) {
  table.registerCell(customIdentifier.value_or(type.name), type.make);
}

void registerCellClasses(ui::TableView& table, const std::vector<TableCellType>& types) {
  for (const auto& type : types) {
    registerCellWithClass(table, type);
  }
}

} // namespace dazizo::table_ext
