// Table set-up, cells by class name, row counts, pagination footers and the top-aligned flow layout.
#include "Dazizo/Cells/CustomTableViewCell.h"
#include "Dazizo/TableHelpers/CellRegistration.h"
#include "Dazizo/TableHelpers/TableViewHelpers.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class OtherCell : public ui::TableViewCell {
public:
  using ui::TableViewCell::TableViewCell;
};

/// Sections of the given row counts, each row a plain cell 44 points high.
class Rows : public ui::TableViewDataSource {
public:
  explicit Rows(std::vector<int> counts) : counts_(std::move(counts)) {}
  int numberOfSections(ui::TableView&) override { return static_cast<int>(counts_.size()); }
  int numberOfRows(ui::TableView&, int section) override { return counts_[static_cast<std::size_t>(section)]; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath&) override {
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::defaultStyle, "row");
    cell->setFrame({0, 0, 320, 44});
    return cell;
  }

private:
  std::vector<int> counts_;
};

std::shared_ptr<ui::TableView> tableWith(const std::shared_ptr<Rows>& rows) {
  auto table = ui::View::make<ui::TableView>(ui::Rect{0, 0, 320, 200}, ui::TableViewStyle::plain);
  table->rowHeight = 44;
  table->dataSource = rows;
  table->reloadData();
  table->layoutIfNeeded();
  return table;
}

TEST(TableHelpersTest, ShortConfiguratorUsesTheGroupedBackgroundAndNoSeparators) {
  auto table = ui::View::make<ui::TableView>();
  table->showsVerticalScrollIndicator = false;
  table_ext::configureWith(*table, UITableViewConfigurator(60, std::nullopt, std::nullopt));
  EXPECT_EQ(table->rowHeight, ui::kTableViewAutomaticDimension);
  EXPECT_EQ(table->estimatedRowHeight, 60);
  EXPECT_EQ(table->separatorStyle, ui::TableViewCellSeparatorStyle::none);
  EXPECT_TRUE(table->showsVerticalScrollIndicator);
  EXPECT_EQ(table->backgroundColor()->resolvedColor({}).hexString(),
            Colors::mf(MFColors::backgroundColor).uiColor().resolvedColor({}).hexString());
  EXPECT_EQ(table->dequeueReusableCell(view_ext::name<CustomTableViewCell>(), {0, 0}), nullptr);
}

TEST(TableHelpersTest, ClassesFromCodeAreRegisteredAfterInterfaceFilesSoCodeWins) {
  // An interface file named after the class that would make another kind of cell.
  ui::Nib::registerNib(view_ext::name<CustomTableViewCell>(), [] { return std::make_shared<OtherCell>(); });
  auto table = ui::View::make<ui::TableView>();
  const std::vector types{TableCellType::of<CustomTableViewCell>()};
  table_ext::configureWith(*table, UITableViewConfigurator(44, types, std::nullopt));
  EXPECT_NE(std::dynamic_pointer_cast<OtherCell>(table->dequeueReusableCell("CustomTableViewCell", {0, 0})), nullptr);
  table_ext::configureWith(*table, UITableViewConfigurator(44, types, types));
  EXPECT_NE(table_ext::dequeueCell<CustomTableViewCell>(*table, {0, 0}), nullptr);
  ui::Nib::unregisterNib(view_ext::name<CustomTableViewCell>());
}

TEST(TableHelpersTest, RegisterAndDequeueMeetUnderTheClassName) {
  auto table = ui::View::make<ui::TableView>();
  table_ext::registerCellWithClass<CustomTableViewCell>(*table);
  auto cell = table_ext::dequeueCell<CustomTableViewCell>(*table, {0, 0});
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->reuseIdentifier(), "CustomTableViewCell");
  EXPECT_EQ(table_ext::dequeueCell<OtherCell>(*table, {0, 0}), nullptr);

  table_ext::registerCellWithClass<OtherCell>(*table, std::string("custom"));
  EXPECT_NE(std::dynamic_pointer_cast<OtherCell>(table->dequeueReusableCell("custom", {0, 0})), nullptr);
  ui::Nib::registerClass<CustomTableViewCell>(view_ext::name<CustomTableViewCell>());
  table_ext::registerCell(*table, TableCellType::of<CustomTableViewCell>(), std::string("fromFile"));
  EXPECT_NE(std::dynamic_pointer_cast<CustomTableViewCell>(table->dequeueReusableCell("fromFile", {0, 0})), nullptr);
  ui::Nib::unregisterNib(view_ext::name<CustomTableViewCell>());
}

TEST(TableHelpersTest, CollectionCellsByClassName) {
  auto collection =
      ui::View::make<ui::CollectionView>(ui::Rect{0, 0, 320, 100}, std::make_shared<ui::CollectionViewFlowLayout>());
  collection_ext::registerCellWithClass<ui::CollectionViewCell>(*collection);
  EXPECT_NE(collection_ext::dequeueCell<ui::CollectionViewCell>(*collection, {0, 0}), nullptr);
}

TEST(TableHelpersTest, RowCountsAndValidIndexPaths) {
  struct Case {
    std::vector<int> sections;
    int rows;
  };
  for (const Case& c : {Case{{}, 0}, Case{{0}, 0}, Case{{2, 3}, 5}}) {
    auto rows = std::make_shared<Rows>(c.sections);
    auto table = tableWith(rows);
    EXPECT_EQ(table_ext::rowsCount(*table), c.rows);
    EXPECT_EQ(table_ext::lastRow(*table), c.rows - 1);
  }
  auto rows = std::make_shared<Rows>(std::vector{2, 3});
  auto table = tableWith(rows);
  EXPECT_TRUE(table_ext::isValidIndexPath(*table, ui::IndexPath::forRow(2, 1)));
  EXPECT_FALSE(table_ext::isValidIndexPath(*table, ui::IndexPath::forRow(3, 1)));
  EXPECT_FALSE(table_ext::isValidIndexPath(*table, ui::IndexPath::forRow(0, 2)));
}

TEST(TableHelpersTest, ScrollToFirstRowWaitsForTheNextTurnAndNeedsARowInSectionZero) {
  struct Case {
    std::vector<int> sections;
    ui::Float expectedOffset;
  };
  for (const Case& c : {Case{{10}, 0}, Case{{0, 10}, 200}, Case{{}, 200}}) {
    auto rows = std::make_shared<Rows>(c.sections);
    auto table = tableWith(rows);
    table->setContentOffset({0, 200});
    table_ext::scrollToFirstRow(table);
    EXPECT_EQ(table->contentOffset().y, 200);
    foundation::RunLoop::main().drain();
    EXPECT_EQ(table->contentOffset().y, c.expectedOffset);
  }
}

TEST(TableHelpersTest, HeaderSizing) {
  auto table = ui::View::make<ui::TableView>(ui::Rect{0, 0, 320, 400}, ui::TableViewStyle::plain);
  auto header = ui::View::make<ui::View>(ui::Rect{0, 0, 320, 10});
  auto block = ui::View::make<ui::View>();
  header->addSubview(block);
  view_ext::pinEdges(*block, *header);
  view_ext::setHeight(*block, 80);
  auto width = view_ext::setWidth(*block, 100);

  table_ext::setAndLayoutTableHeaderView(*table, header);
  EXPECT_EQ(header->frame().size, (ui::Size{100, 80}));

  header->setFrame({0, 0, 320, 80});
  width->setActive(false);
  table_ext::layoutTableHeaderView(*table);
  EXPECT_EQ(header->frame().size, (ui::Size{320, 80}));
  EXPECT_TRUE(header->translatesAutoresizingMaskIntoConstraints());
}

/// A footer indicator that records its calls.
class Indicator : public ui::View, public PaginationActivityIndicatorSupportable {
public:
  void stopPaginationIndicator() override { calls.push_back("stop"); }
  void startPaginationIndicator() override { calls.push_back("start"); }
  void setPaginationIndicatorBackgroundColor(const ui::Color&) override { calls.push_back("colour"); }
  std::vector<std::string> calls;
};

TEST(TableHelpersTest, PaginationFooterShowsAndHides) {
  auto table = ui::View::make<ui::TableView>();
  auto indicator = ui::View::make<Indicator>();
  table_ext::showPaginatingIndicator(*table, indicator);
  EXPECT_EQ(indicator->calls, (std::vector<std::string>{"stop", "colour", "start"}));
  EXPECT_EQ(table->tableFooterView(), indicator);
  table_ext::hidePaginatingIndicator(*table, nullptr);
  EXPECT_EQ(table->tableFooterView(), nullptr);
}

TEST(TableHelpersTest, TopAlignedLayoutPutsEveryItemAtTheTop) {
  class Sizes : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
  public:
    int numberOfItems(ui::CollectionView&, int) override { return 2; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override {
      return view.dequeueReusableCell("cell", path);
    }
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, const ui::IndexPath& path) override {
      return ui::Size{60, path.row == 0 ? 40.0 : 80.0};
    }
  };
  auto layout = std::make_shared<TopAlignedCollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::horizontal;
  auto collection = ui::View::make<ui::CollectionView>(ui::Rect{0, 0, 320, 100}, layout);
  auto sizes = std::make_shared<Sizes>();
  collection->registerCellClass<ui::CollectionViewCell>("cell");
  collection->dataSource = sizes;
  collection->setDelegate(sizes);
  collection->reloadData();
  collection->layoutIfNeeded();
  const auto attributes = layout->layoutAttributesForElements({0, 0, 320, 100});
  ASSERT_EQ(attributes.size(), 2u);
  for (const auto& item : attributes) {
    EXPECT_EQ(item.frame.origin.y, 0);
  }
  EXPECT_EQ(attributes[1].frame.size.height, 80);
}

} // namespace
