#include "Dazizo/TableHelpers/TableViewHelpers.h"

#include "platform/foundation/DispatchQueue.h"

namespace dazizo::table_ext {

void configureWith(ui::TableView& table, const UITableViewConfigurator& tableConfigurator) {
  table.rowHeight = ui::kTableViewAutomaticDimension;
  table.setBackgroundColor(tableConfigurator.backGroundColor);
  table.estimatedRowHeight = tableConfigurator.estimatedRowHeight;
  table.separatorStyle = tableConfigurator.separatorStyle;
  table.showsVerticalScrollIndicator = tableConfigurator.showsVerticalScrollIndicator;
  if (tableConfigurator.cellNibs) {
    registerCellTypes(table, *tableConfigurator.cellNibs);
  }
  if (tableConfigurator.cellTypes) {
    registerCellClasses(table, *tableConfigurator.cellTypes);
  }
}

void registerCell(ui::TableView& table, const TableCellType& type, const std::optional<std::string>& customIdentifier) {
  table.registerNib(ui::Nib(type.name), customIdentifier.value_or(type.name));
}

void registerCellTypes(ui::TableView& table, const std::vector<TableCellType>& types) {
  for (const auto& type : types) {
    registerCell(table, type);
  }
}

void setAndLayoutTableHeaderView(ui::TableView& table, const std::shared_ptr<ui::View>& header) {
  table.setTableHeaderView(header);
  header->layoutIfNeeded();
  const ui::Size fitted = header->systemLayoutSizeFitting(ui::View::layoutFittingCompressedSize);
  header->setFrame(ui::Rect{header->frame().origin, fitted});
  table.setTableHeaderView(header);
}

void layoutTableHeaderView(ui::TableView& table) {
  const std::shared_ptr<ui::View> header = table.tableHeaderView();
  if (!header) {
    return;
  }
  header->setTranslatesAutoresizingMaskIntoConstraints(false);
  auto width = header->widthAnchor().constraintEqualToConstant(header->bounds().size.width);
  header->addConstraint(width);
  header->setNeedsLayout();
  header->layoutIfNeeded();
  const ui::Float height = header->systemLayoutSizeFitting(ui::View::layoutFittingCompressedSize).height;
  ui::Rect frame = header->frame();
  frame.size.height = height;
  header->setFrame(frame);
  table.setTableHeaderView(header);
  header->removeConstraint(width);
  header->setTranslatesAutoresizingMaskIntoConstraints(true);
}

void addTableFooter(ui::TableView& table, const std::shared_ptr<ui::View>& view) {
  view->layoutIfNeeded();
  view->setFrame(ui::Rect{view->frame().origin, view->systemLayoutSizeFitting(ui::View::layoutFittingCompressedSize)});
  table.setTableFooterView(view);
}

void scrollToFirstRow(const std::shared_ptr<ui::TableView>& table) {
  foundation::DispatchQueue::main()->async([table] {
    if (table->numberOfSections() > 0 && table->numberOfRows(0) > 0) {
      table->scrollToRow(ui::IndexPath::forRow(0, 0), ui::TableViewScrollPosition::top, true);
    }
  });
}

bool isValidIndexPath(const ui::TableView& table, const ui::IndexPath& indexPath) {
  return indexPath.section < table.numberOfSections() && indexPath.row < table.numberOfRows(indexPath.section);
}

int rowsCount(const ui::TableView& table) {
  int rows = 0;
  for (int section = 0; section < table.numberOfSections(); ++section) {
    rows += table.numberOfRows(section);
  }
  return rows;
}

int lastRow(const ui::TableView& table) {
  return rowsCount(table) - 1;
}

void hidePaginatingIndicator(ui::TableView& table,
                             const std::shared_ptr<PaginationActivityIndicatorSupportable>& indicator) {
  if (indicator) {
    indicator->stopPaginationIndicator();
  }
  table.setTableFooterView(nullptr);
}

} // namespace dazizo::table_ext

namespace dazizo {

std::vector<ui::CollectionViewLayoutAttributes>
TopAlignedCollectionViewFlowLayout::layoutAttributesForElements(const ui::Rect& rect) const {
  auto attributes = ui::CollectionViewFlowLayout::layoutAttributesForElements(rect);
  if (attributes.empty() || !collectionView()) {
    return {};
  }
  for (auto& element : attributes) {
    element.frame.origin.y = 0;
  }
  return attributes;
}

} // namespace dazizo
