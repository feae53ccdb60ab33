// A table data source over a list of section models, with a configure-cell callback; new lists reload the table.
#pragma once

#include "platform/datasources/SectionModel.h"
#include "platform/foundation/Check.h"
#include "platform/ui/TableView.h"

#include <optional>
#include <stdexcept>

namespace datasources {

template <SectionModelType S>
class TableViewSectionedDataSource : public ui::TableViewDataSource {
public:
  using Section = S;
  using Item = typename S::Item;
  using ConfigureCell = std::function<std::shared_ptr<ui::TableViewCell>(
      TableViewSectionedDataSource&, ui::TableView&, const ui::IndexPath&, const Item&)>;
  using TitleForSection = std::function<std::optional<std::string>(const TableViewSectionedDataSource&, int)>;
  using RowPredicate = std::function<bool(const TableViewSectionedDataSource&, const ui::IndexPath&)>;

  explicit TableViewSectionedDataSource(ConfigureCell configureCell) : configureCell(std::move(configureCell)) {}

  /// Makes the cell of a row; a null answer shows a plain cell.
  ConfigureCell configureCell;
  TitleForSection titleForHeaderInSection;
  TitleForSection titleForFooterInSection;
  /// Unset: every row can be edited / moved.
  RowPredicate canEditRowAtIndexPath;
  RowPredicate canMoveRowAtIndexPath;

  const std::vector<S>& sectionModels() const { return sections_; }
  /// Replaces the model without telling any table.
  void setSections(std::vector<S> sections) { sections_ = std::move(sections); }
  /// The item of a row; throws `std::out_of_range` for a row the model does not have.
  const Item& model(const ui::IndexPath& indexPath) const {
    return section(indexPath.section).items.at(static_cast<std::size_t>(indexPath.row));
  }
  const S& section(int index) const { return sections_.at(static_cast<std::size_t>(index)); }

  /// Shows `sections` in `table` (whose data source this is): the model is replaced and the table reloaded.
  void apply(ui::TableView& table, std::vector<S> sections) {
    DUDUV_DCHECK_MAIN_THREAD();
    setSections(std::move(sections));
    table.reloadData();
  }

  bool canEditRow(const ui::IndexPath& indexPath) const {
    return !canEditRowAtIndexPath || canEditRowAtIndexPath(*this, indexPath);
  }
  bool canMoveRow(const ui::IndexPath& indexPath) const {
    return !canMoveRowAtIndexPath || canMoveRowAtIndexPath(*this, indexPath);
  }
  /// A move the table has already shown (the user dragged the row): the model follows it, also between sections.
  void moveRow(const ui::IndexPath& from, const ui::IndexPath& to) {
    DUDUV_DCHECK_MAIN_THREAD();
    auto& source = mutableSection(from.section).items;
    auto& destination = mutableSection(to.section).items;
    if (from.row < 0 || static_cast<std::size_t>(from.row) >= source.size()) {
      throw std::out_of_range("moveRow: no row " + std::to_string(from.row) + " in section " +
                              std::to_string(from.section));
    }
    Item item = std::move(source[static_cast<std::size_t>(from.row)]);
    source.erase(source.begin() + from.row);
    if (to.row < 0 || static_cast<std::size_t>(to.row) > destination.size()) {
      source.insert(source.begin() + from.row, std::move(item));
      throw std::out_of_range("moveRow: no place " + std::to_string(to.row) + " in section " +
                              std::to_string(to.section));
    }
    destination.insert(destination.begin() + to.row, std::move(item));
  }

  int numberOfSections(ui::TableView&) override { return static_cast<int>(sections_.size()); }
  int numberOfRows(ui::TableView&, int index) override { return static_cast<int>(section(index).items.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override {
    auto cell = configureCell ? configureCell(*this, table, indexPath, model(indexPath)) : nullptr;
    return cell ? cell : std::make_shared<ui::TableViewCell>();
  }
  std::optional<std::string> titleForHeader(ui::TableView&, int index) override {
    return titleForHeaderInSection ? titleForHeaderInSection(*this, index) : std::nullopt;
  }
  std::optional<std::string> titleForFooter(ui::TableView&, int index) override {
    return titleForFooterInSection ? titleForFooterInSection(*this, index) : std::nullopt;
  }

private:
  S& mutableSection(int index) { return sections_.at(static_cast<std::size_t>(index)); }

  std::vector<S> sections_;
};

} // namespace datasources
