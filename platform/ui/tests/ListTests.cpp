#include "platform/ui/CollectionView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

/// A cell whose height follows a multi-line label pinned inside its content view.
class TextCell : public TableViewCell {
public:
  static inline int created = 0;
  static inline int prepared = 0;
  TextCell(TableViewCellStyle style, std::string id) : TableViewCell(style, std::move(id)) {
    ++created;
    label->setNumberOfLines(0);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    contentView()->addSubview(label);
    const auto& c = contentView();
    LayoutConstraint::activate({label->leadingAnchor().constraint(c->leadingAnchor(), 16),
                                label->trailingAnchor().constraint(c->trailingAnchor(), -16),
                                label->topAnchor().constraint(c->topAnchor(), 10),
                                label->bottomAnchor().constraint(c->bottomAnchor(), -10)});
  }
  void prepareForReuse() override {
    TableViewCell::prepareForReuse();
    ++prepared;
    label->setText("");
  }
  std::shared_ptr<Label> label = std::make_shared<Label>();
};

struct Rows : TableViewDataSource, TableViewDelegate {
  std::vector<std::vector<std::string>> sections{{}};
  std::vector<std::string> log;
  int numberOfSections(TableView&) override { return static_cast<int>(sections.size()); }
  int numberOfRows(TableView&, int s) override {
    return static_cast<int>(sections[static_cast<std::size_t>(s)].size());
  }
  std::shared_ptr<TableViewCell> cellForRow(TableView& t, const IndexPath& p) override {
    auto cell = std::static_pointer_cast<TextCell>(t.dequeueReusableCell("TextCell", p));
    cell->label->setText(sections[static_cast<std::size_t>(p.section)][static_cast<std::size_t>(p.row)]);
    return cell;
  }
  std::optional<std::string> titleForHeader(TableView&, int s) override {
    return sections.size() > 1 ? std::optional<std::string>("Section " + std::to_string(s)) : std::nullopt;
  }
  void didSelectRow(TableView&, const IndexPath& p) override { log.push_back("select " + std::to_string(p.row)); }
  void didDeselectRow(TableView&, const IndexPath& p) override { log.push_back("deselect " + std::to_string(p.row)); }
};

struct TableFixture : ::testing::Test {
  void SetUp() override {
    TextCell::created = TextCell::prepared = 0;
    table->registerCellClass<TextCell>("TextCell");
    table->dataSource = rows;
    table->setDelegate(rows);
    table->setFrame(Rect(0, 0, 375, 400));
    table->contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::never;
    window->addSubview(table);
  }
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<TableView> table = std::make_shared<TableView>();
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
};

using TableViewTest = TableFixture;

std::vector<std::string> texts(const TableView& t) {
  std::vector<std::string> out;
  for (const auto& c : t.visibleCells()) {
    out.push_back(std::static_pointer_cast<TextCell>(c)->label->text());
  }
  return out;
}

} // namespace

TEST_F(TableViewTest, CellsAreReusedAfterScrollingAndPreparedForReuse) {
  table->rowHeight = 50;
  for (int i = 0; i < 100; ++i) {
    rows->sections[0].push_back("row " + std::to_string(i));
  }
  table->reloadData();
  window->layoutIfNeeded();
  EXPECT_EQ(table->visibleCells().size(), 8u); // 400 / 50
  EXPECT_EQ(table->contentSize(), (Size{375, 5000}));
  const int createdAtFirst = TextCell::created;
  table->setContentOffset({0, 2000});
  window->layoutIfNeeded();
  EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{40, 0}));
  EXPECT_EQ(texts(*table).front(), "row 40");
  EXPECT_EQ(table->cellForRow({40, 0})->frame(), Rect(0, 2000, 375, 50));
  EXPECT_EQ(TextCell::created, createdAtFirst); // no new cells: the scrolled-off ones came back
  EXPECT_EQ(TextCell::prepared, 8);
  EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
  // Unregistered identifiers give nothing rather than a crash.
  EXPECT_EQ(table->dequeueReusableCell("Nope", {0, 0}), nullptr);
}

TEST_F(TableViewTest, SelfSizingRowsEachSolvedOnTheirOwn) {
  std::string longText;
  for (int i = 0; i < 60; ++i) {
    longText += "word ";
  }
  rows->sections[0] = {"short", longText, "a medium length text that wraps onto a second line at this width, surely"};
  table->estimatedRowHeight = 0; // measure everything at load
  table->reloadData();
  window->layoutIfNeeded();
  const Float h0 = table->rectForRow({0, 0}).height();
  const Float h1 = table->rectForRow({1, 0}).height();
  const Float h2 = table->rectForRow({2, 0}).height();
  EXPECT_GT(h0, 20 + 10); // one line plus the 10-point margins
  EXPECT_LT(h0, 20 + 30);
  EXPECT_GT(h2, h0);
  EXPECT_GT(h1, h2);
  EXPECT_DOUBLE_EQ(table->contentSize().height, h0 + h1 + h2);
  // The label inside the visible cell got its own solved frame.
  auto cell = std::static_pointer_cast<TextCell>(table->cellForRow({0, 0}));
  EXPECT_EQ(cell->label->frame().minY(), 10);
  EXPECT_DOUBLE_EQ(cell->label->frame().width(), 375 - 32);
}

TEST_F(TableViewTest, BatchUpdatesKeepCellsAndSelectionOfUnchangedRows) {
  table->rowHeight = 40;
  rows->sections[0] = {"a", "b", "c", "d"};
  table->reloadData();
  window->layoutIfNeeded();
  table->selectRow(IndexPath{2, 0}, false, TableViewScrollPosition::none);
  const auto cellC = table->cellForRow({2, 0});
  rows->sections[0] = {"new", "a", "c", "d", "e"}; // b deleted; new at 0 and e at 4 inserted
  table->performBatchUpdates([&] {
    table->deleteRows({{1, 0}});
    table->insertRows({{0, 0}, {4, 0}});
  });
  EXPECT_EQ(table->numberOfRows(0), 5);
  EXPECT_EQ(texts(*table), (std::vector<std::string>{"new", "a", "c", "d", "e"}));
  EXPECT_EQ(table->cellForRow({2, 0}), cellC);
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{2, 0}));
  EXPECT_TRUE(cellC->isSelected());

  // Counts that do not add up are reported and the table reloads instead of failing.
  rows->sections[0].push_back("f");
  table->deleteRows({{0, 0}});
  (void)takeLayoutDiagnostics();
  EXPECT_EQ(table->numberOfRows(0), 6);
}

TEST_F(TableViewTest, SelectionByTapHeadersAndScrollToRow) {
  table->rowHeight = 44;
  rows->sections = {{"a", "b"}, {"c", "d", "e", "f", "g", "h", "i", "j", "k"}};
  table->reloadData();
  window->layoutIfNeeded();
  EXPECT_EQ(table->rectForHeader(1), Rect(0, 28 + 88, 375, 28));
  EXPECT_EQ(table->rectForRow({0, 1}).minY(), 28 + 88 + 28);
  ASSERT_NE(table->headerView(1), nullptr);

  TouchSimulator touches(*window);
  touches.tap({100, 28 + 44 + 10}); // row b
  table->simulateSelectRow({1, 1});
  EXPECT_EQ(rows->log, (std::vector<std::string>{"select 1", "deselect 1", "select 1"}));
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{1, 1}));

  table->scrollToRow({8, 1}, TableViewScrollPosition::bottom, false);
  EXPECT_DOUBLE_EQ(table->contentOffset().y, table->contentSize().height - 400);
  EXPECT_NE(table->cellForRow({8, 1}), nullptr);
}

namespace {

struct Grid : CollectionViewDataSource, CollectionViewDelegate {
  int items = 10;
  std::optional<Size> fixed;
  int numberOfItems(CollectionView&, int) override { return items; }
  std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, const IndexPath& p) override {
    return cv.dequeueReusableCell("Cell", p);
  }
  std::optional<Size> sizeForItem(CollectionView&, const IndexPath& p) override {
    if (fixed) {
      return fixed;
    }
    return Size{40.0 + 10 * p.item(), 22};
  }
};

std::vector<Rect> itemFrames(CollectionViewFlowLayout& layout, Rect in) {
  std::vector<Rect> out;
  for (const auto& a : layout.layoutAttributesForElements(in)) {
    if (a.representedElementCategory == CollectionElementCategory::cell) {
      out.push_back(a.frame);
    }
  }
  return out;
}

} // namespace

TEST(CollectionView, FlowLayoutGridLinesSpreadAndLastLineKeepsMinimumSpacing) {
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->itemSize = {100, 50};
  layout->minimumInteritemSpacing = 10;
  layout->minimumLineSpacing = 20;
  layout->sectionInset = {5, 15, 5, 15};
  layout->headerReferenceSize = {0, 30};
  auto cv = std::make_shared<CollectionView>(Rect(0, 0, 375, 500), layout);
  cv->registerCellClass<CollectionViewCell>("Cell");
  auto grid = std::make_shared<Grid>();
  grid->items = 7;
  layout->sectionInset = {5, 15, 5, 15};
  cv->dataSource = grid; // no delegate: the layout's item size applies
  cv->layoutIfNeeded();
  // 345 points across: three items per line, spread to the edges; the last line keeps 10 points between items.
  const auto f = itemFrames(*layout, Rect(0, 0, 375, 1000));
  ASSERT_EQ(f.size(), 7u);
  EXPECT_EQ(f[0], Rect(15, 35, 100, 50));
  EXPECT_EQ(f[1], Rect(137.5, 35, 100, 50));
  EXPECT_EQ(f[2], Rect(260, 35, 100, 50));
  EXPECT_EQ(f[3], Rect(15, 105, 100, 50));
  EXPECT_EQ(f[6], Rect(137.5, 175, 100, 50)); // alone on its line: centred
  EXPECT_EQ(layout->collectionViewContentSize(), (Size{375, 30 + 5 + 50 * 3 + 20 * 2 + 5}));
  ASSERT_TRUE(layout->layoutAttributesForSupplementaryView(collection_element_kind::sectionHeader, {0, 0}));
  EXPECT_EQ(cv->layoutAttributesForItem({4, 0})->frame, f[4]);
  EXPECT_EQ(cv->visibleCells().size(), 7u);
  // A size change invalidates the layout, a scroll does not.
  EXPECT_FALSE(layout->shouldInvalidateLayout(Rect(0, 100, 375, 500)));
  EXPECT_TRUE(layout->shouldInvalidateLayout(Rect(0, 0, 320, 500)));
}

TEST(CollectionView, HorizontalStripWithDelegateSizesAndSelection) {
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->scrollDirection = CollectionViewScrollDirection::horizontal;
  layout->minimumLineSpacing = 0;
  auto cv = std::make_shared<CollectionView>(Rect(0, 0, 200, 38), layout);
  cv->registerCellClass<CollectionViewCell>("Cell");
  auto grid = std::make_shared<Grid>();
  cv->dataSource = grid;
  cv->setDelegate(grid);
  auto window = std::make_shared<Window>();
  window->addSubview(cv);
  window->layoutIfNeeded();
  const auto f = itemFrames(*layout, Rect(0, 0, 10000, 38));
  ASSERT_EQ(f.size(), 10u);
  Float x = 0;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(f[static_cast<std::size_t>(i)], Rect(x, 8, 40.0 + 10 * i, 22)) << i; // one row, centred across
    x += 40.0 + 10 * i;
  }
  EXPECT_EQ(layout->collectionViewContentSize(), (Size{x, 38}));
  EXPECT_LT(cv->visibleCells().size(), 10u);
  cv->scrollToItem({9, 0}, CollectionViewScrollPosition::right, false);
  EXPECT_DOUBLE_EQ(cv->contentOffset().x, x - 200);
  EXPECT_NE(cv->cellForItem({9, 0}), nullptr);
  EXPECT_EQ(cv->cellForItem({0, 0}), nullptr);
  cv->simulateSelectItem({9, 0});
  EXPECT_EQ(cv->indexPathsForSelectedItems(), std::vector<IndexPath>{IndexPath(9, 0)});
  EXPECT_TRUE(cv->cellForItem({9, 0})->isSelected());
}

TEST(CollectionView, AutomaticSizeMeasuresEachCell) {
  struct LabelCell : CollectionViewCell {
    LabelCell() {
      label->setTranslatesAutoresizingMaskIntoConstraints(false);
      contentView()->addSubview(label);
      LayoutConstraint::activate({label->leadingAnchor().constraint(contentView()->leadingAnchor(), 8),
                                  label->trailingAnchor().constraint(contentView()->trailingAnchor(), -8),
                                  label->topAnchor().constraint(contentView()->topAnchor(), 4),
                                  label->bottomAnchor().constraint(contentView()->bottomAnchor(), -4)});
    }
    std::shared_ptr<Label> label = std::make_shared<Label>();
  };
  struct Titles : CollectionViewDataSource {
    std::vector<std::string> titles{"A", "Much longer title"};
    int numberOfItems(CollectionView&, int) override { return 2; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, const IndexPath& p) override {
      auto cell = std::static_pointer_cast<LabelCell>(cv.dequeueReusableCell("L", p));
      cell->label->setText(titles[static_cast<std::size_t>(p.item())]);
      return cell;
    }
  };
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->estimatedItemSize = CollectionViewFlowLayout::automaticSize;
  auto cv = std::make_shared<CollectionView>(Rect(0, 0, 375, 100), layout);
  cv->registerCellClass<LabelCell>("L");
  auto titles = std::make_shared<Titles>();
  cv->dataSource = titles;
  cv->layoutIfNeeded();
  const auto a = cv->layoutAttributesForItem({0, 0});
  const auto b = cv->layoutAttributesForItem({1, 0});
  ASSERT_TRUE(a && b);
  EXPECT_GT(b->frame.width(), a->frame.width() + 50);
  EXPECT_DOUBLE_EQ(a->frame.height(), b->frame.height());
  EXPECT_GT(a->frame.width(), 16);
}
