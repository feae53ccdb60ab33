// Setting up table views: one record of the usual settings, headers and footers sized by Auto Layout, scrolling to
// the first row, index-path and row-count helpers, and a footer that shows while the next page loads.
#pragma once

#include "Dazizo/TableHelpers/CellRegistration.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/ui/TableView.h"

#include <memory>
#include <optional>
#include <vector>

namespace dazizo {

/// The usual set-up of a table, applied by `table_ext::configureWith`.
struct UITableViewConfigurator {
  /// The grouped background of the palette, a visible vertical indicator and no separators.
  UITableViewConfigurator(ui::Float estimatedRowHeight, std::optional<std::vector<TableCellType>> cellNibs,
                          std::optional<std::vector<TableCellType>> cellTypes)
      : UITableViewConfigurator(estimatedRowHeight, Colors::mf(MFColors::backgroundColor).uiColor(), true,
                                ui::TableViewCellSeparatorStyle::none, std::move(cellNibs), std::move(cellTypes)) {}
  UITableViewConfigurator(ui::Float estimatedRowHeight, ui::Color backGroundColor, bool showsVerticalScrollIndicator,
                          ui::TableViewCellSeparatorStyle separatorStyle,
                          std::optional<std::vector<TableCellType>> cellNibs,
                          std::optional<std::vector<TableCellType>> cellTypes)
      : estimatedRowHeight(estimatedRowHeight), backGroundColor(backGroundColor),
        showsVerticalScrollIndicator(showsVerticalScrollIndicator), separatorStyle(separatorStyle),
        cellNibs(std::move(cellNibs)), cellTypes(std::move(cellTypes)) {}

  const ui::Float estimatedRowHeight;
  ui::Color backGroundColor;
  bool showsVerticalScrollIndicator;
  ui::TableViewCellSeparatorStyle separatorStyle;
  /// Cell classes that come with an interface file of the same name.
  const std::optional<std::vector<TableCellType>> cellNibs;
  /// Cell classes made from code.
  const std::optional<std::vector<TableCellType>> cellTypes;
};

/// A footer that shows while the next page of a list loads; the screen supplies the view.
class PaginationActivityIndicatorSupportable {
public:
  virtual ~PaginationActivityIndicatorSupportable() = default;
  virtual void stopPaginationIndicator() = 0;
  virtual void startPaginationIndicator() = 0;
  virtual void setPaginationIndicatorBackgroundColor(const ui::Color& color) = 0;
};

namespace table_ext {

/// Self-sizing rows, then the configurator's colour, estimated height, separators and indicator; then the cells
/// with interface files, then those from code (so a class in both ends up made from code).
void configureWith(ui::TableView& table, const UITableViewConfigurator& tableConfigurator);
/// Registers the interface file named after the class (`ui::Nib`, looked up when the first cell is made) under the
/// custom identifier, or under the class's name when there is none.
void registerCell(ui::TableView& table, const TableCellType& type,
                  const std::optional<std::string>& customIdentifier = std::nullopt);
/// Registers each class's interface file under the class's name.
void registerCellTypes(ui::TableView& table, const std::vector<TableCellType>& types);

/// Sets the header, sized to the width and height its constraints fit at their smallest.
void setAndLayoutTableHeaderView(ui::TableView& table, const std::shared_ptr<ui::View>& header);
/// Fits the current header's height at its present width (after its content or the table's width changed).
void layoutTableHeaderView(ui::TableView& table);
/// Sets the footer, sized to what its constraints fit at their smallest.
void addTableFooter(ui::TableView& table, const std::shared_ptr<ui::View>& view);

/// On a later turn of the main queue: scrolls row 0 of section 0 to the top, when that row exists.
void scrollToFirstRow(const std::shared_ptr<ui::TableView>& table);

bool isValidIndexPath(const ui::TableView& table, const ui::IndexPath& indexPath);
/// The rows of all sections together; 0 without sections.
int rowsCount(const ui::TableView& table);
/// `rowsCount` − 1 (−1 for an empty table).
int lastRow(const ui::TableView& table);

/// Hides any indicator, then shows this one as the footer on the grouped background and starts it.
template <class Indicator>
requires std::derived_from<Indicator, ui::View> && std::derived_from<Indicator, PaginationActivityIndicatorSupportable>
void showPaginatingIndicator(ui::TableView& table, const std::shared_ptr<Indicator>& indicator);
/// Stops the indicator when one is given; the footer is removed in every case.
void hidePaginatingIndicator(ui::TableView& table,
                             const std::shared_ptr<PaginationActivityIndicatorSupportable>& indicator);

template <class Indicator>
requires std::derived_from<Indicator, ui::View> && std::derived_from<Indicator, PaginationActivityIndicatorSupportable>
void showPaginatingIndicator(ui::TableView& table, const std::shared_ptr<Indicator>& indicator) {
  hidePaginatingIndicator(table, indicator);
  if (!indicator) {
    return;
  }
  indicator->setPaginationIndicatorBackgroundColor(ui::Color::groupTableViewBackground());
  table.setTableFooterView(indicator);
  indicator->startPaginationIndicator();
}

} // namespace table_ext

/// A flow layout that puts every element at the top edge of the content (a strip of items of different heights).
class TopAlignedCollectionViewFlowLayout : public ui::CollectionViewFlowLayout {
public:
  std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElements(const ui::Rect& rect) const override;
};

} // namespace dazizo
