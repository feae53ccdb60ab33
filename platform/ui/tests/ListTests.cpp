#include "platform/ui/CollectionView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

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
  std::optional<std::string> titleForFooter(TableView&, int s) override {
    return footers ? std::optional<std::string>(std::to_string(numberOfRows(*table, s)) + " rows") : std::nullopt;
  }
  bool footers = false;
  TableView* table = nullptr;
  void didSelectRow(TableView&, const IndexPath& p) override { log.push_back("select " + std::to_string(p.row)); }
  void didDeselectRow(TableView&, const IndexPath& p) override { log.push_back("deselect " + std::to_string(p.row)); }
};

struct TableFixture : ::testing::Test {
  void SetUp() override {
    TextCell::created = TextCell::prepared = 0;
    (void)takeLayoutDiagnostics(); // left by earlier tests
    table->registerCellClass<TextCell>("TextCell");
    table->dataSource = rows;
    table->setDelegate(rows);
    rows->table = table.get();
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
  EXPECT_EQ(takeLayoutDiagnostics().size(), 1u);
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

using Sections = std::vector<std::vector<std::string>>;

/// The table's rows as texts of their cells, by section (every row is visible in these tests).
Sections shown(const TableView& t) {
  Sections out(static_cast<std::size_t>(t.numberOfSections()));
  for (std::size_t s = 0; s < out.size(); ++s) {
    for (int r = 0; r < t.numberOfRows(static_cast<int>(s)); ++r) {
      auto cell = std::static_pointer_cast<TextCell>(t.cellForRow({r, static_cast<int>(s)}));
      out[s].push_back(cell ? cell->label->text() : "<no cell>");
    }
  }
  return out;
}

struct UpdateCase {
  const char* name;
  Sections before, after;
  std::function<void(TableView&)> updates;
};

} // namespace

TEST_F(TableViewTest, SectionAndMoveUpdatesKeepCellsAndSelectionOfRowsThatStay) {
  const UpdateCase cases[] = {
      {"delete and insert sections",
       {{"a0", "a1"}, {"b0", "b1"}},
       {{"b0", "b1"}, {"n0"}},
       [](TableView& t) {
         t.deleteSections({0});
         t.insertSections({1});
       }},
      {"move a section",
       {{"a0"}, {"b0", "b1"}, {"c0"}},
       {{"b0", "b1"}, {"c0"}, {"a0"}},
       [](TableView& t) { t.moveSection(0, 2); }},
      {"reload a section",
       {{"a0"}, {"b0", "b1"}},
       {{"a0"}, {"b0*", "b1*", "b2*"}},
       [](TableView& t) { t.reloadSections({1}); }},
      {"move rows within and across sections",
       {{"a0", "a1", "a2"}, {"b0", "b1"}},
       {{"a2", "a1"}, {"b0", "a0", "b1"}},
       [](TableView& t) {
         t.moveRow({0, 0}, {1, 1});
         t.moveRow({2, 0}, {0, 0});
       }},
      // Deletions count in the old table, insertions in the new one.
      {"row and section changes together",
       {{"a0", "a1", "a2"}, {"b0"}, {"c0", "c1"}},
       {{"a0", "a2", "a3"}, {"x", "c0", "c1"}},
       [](TableView& t) {
         t.deleteSections({1});
         t.deleteRows({{1, 0}});
         t.insertRows({{0, 1}, {2, 0}});
       }},
      {"reloaded row amid inserted ones",
       {{"a0", "a1"}},
       {{"n", "a0", "a1*"}},
       [](TableView& t) {
         t.reloadRows({{1, 0}});
         t.insertRows({{0, 0}});
       }},
  };
  table->rowHeight = 30;
  table->allowsMultipleSelection = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rows->sections = c.before;
    table->reloadData();
    window->layoutIfNeeded();
    std::map<std::string, std::shared_ptr<TableViewCell>> cells;
    for (int s = 0; s < table->numberOfSections(); ++s) {
      for (int r = 0; r < table->numberOfRows(s); ++r) {
        table->selectRow(IndexPath{r, s}, false, TableViewScrollPosition::none);
        cells[c.before[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)]] = table->cellForRow({r, s});
      }
    }
    rows->sections = c.after;
    std::optional<bool> finished;
    table->performBatchUpdates([&] { c.updates(*table); }, [&](bool ok) { finished = ok; });
    EXPECT_EQ(finished, true);
    EXPECT_TRUE(takeLayoutDiagnostics().empty());
    EXPECT_EQ(shown(*table), c.after);
    std::vector<IndexPath> stayed;
    for (std::size_t s = 0; s < c.after.size(); ++s) {
      for (std::size_t r = 0; r < c.after[s].size(); ++r) {
        const IndexPath p{static_cast<int>(r), static_cast<int>(s)};
        if (const auto it = cells.find(c.after[s][r]); it != cells.end()) {
          EXPECT_EQ(table->cellForRow(p), it->second) << c.after[s][r];
          EXPECT_TRUE(table->cellForRow(p)->isSelected()) << c.after[s][r];
          stayed.push_back(p);
        }
      }
    }
    if (std::string(c.name) == "reloaded row amid inserted ones") {
      stayed.push_back({2, 0}); // a reloaded row gets a new cell but stays selected
    }
    std::sort(stayed.begin(), stayed.end());
    EXPECT_EQ(table->indexPathsForSelectedRows(), stayed);
    // Offsets follow the new layout.
    EXPECT_DOUBLE_EQ(table->rectForRow({0, table->numberOfSections() - 1}).minY(),
                     table->rectForHeader(table->numberOfSections() - 1).maxY());
    table->selectRow(std::nullopt, false, TableViewScrollPosition::none);
  }
}

TEST_F(TableViewTest, UpdatesThatDoNotAddUpAreReportedAndReloadInstead) {
  const UpdateCase cases[] = {
      {"section inserted but the count is unchanged",
       {{"a"}, {"b"}},
       {{"a"}, {"b"}},
       [](TableView& t) { t.insertSections({1}); }},
      {"rows added without an insert",
       {{"a"}},
       {{"a", "b"}},
       [](TableView& t) {
         t.reloadRows({{0, 0}});
       }},
      {"delete out of range",
       {{"a", "b"}},
       {{"a"}},
       [](TableView& t) {
         t.deleteRows({{5, 0}});
       }},
      {"insert counted against the old rows",
       {{"a", "b"}},
       {{"a", "b", "c"}},
       [](TableView& t) {
         t.insertRows({{3, 0}});
       }},
      {"a section deleted and moved",
       {{"a"}, {"b"}},
       {{"b"}},
       [](TableView& t) {
         t.deleteSections({0});
         t.moveSection(0, 0);
       }},
      {"a row deleted and reloaded",
       {{"a", "b"}},
       {{"b"}},
       [](TableView& t) {
         t.deleteRows({{0, 0}});
         t.reloadRows({{0, 0}});
       }},
      {"a row moved into an inserted section",
       {{"a", "b"}},
       {{"b"}, {"a"}},
       [](TableView& t) {
         t.insertSections({1});
         t.moveRow({0, 0}, {0, 1});
       }},
  };
  table->rowHeight = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rows->sections = c.before;
    table->reloadData();
    window->layoutIfNeeded();
    table->selectRow(IndexPath{0, 0}, false, TableViewScrollPosition::none);
    rows->sections = c.after;
    std::optional<bool> finished;
    table->performBatchUpdates([&] { c.updates(*table); }, [&](bool ok) { finished = ok; });
    EXPECT_EQ(finished, false);
    const auto problems = takeLayoutDiagnostics();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("invalid table update")) << problems[0];
    // Reloaded from the data source: consistent, with the selection cleared.
    EXPECT_EQ(shown(*table), c.after);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
  }
  // Outside a batch the same rule holds.
  rows->sections = {{"a"}, {"b"}, {"c"}};
  table->deleteSections({0});
  EXPECT_EQ(takeLayoutDiagnostics().size(), 1u);
  EXPECT_EQ(shown(*table), rows->sections);
}

TEST_F(TableViewTest, TitledFootersGetLabelsBelowTheirSectionsRows) {
  table->rowHeight = 40;
  rows->footers = true;
  rows->sections = {{"a", "b"}, {"c"}};
  table->reloadData();
  window->layoutIfNeeded();
  auto footer = std::dynamic_pointer_cast<Label>(table->footerView(0));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->text(), "2 rows");
  EXPECT_EQ(footer->superview().get(), table.get());
  // Header 28, two rows, then the footer; the next section starts after it.
  EXPECT_EQ(table->rectForFooter(0), Rect(0, 28 + 80, 375, 28));
  EXPECT_EQ(footer->frame(), Rect(16, 28 + 80, 375 - 32, 28));
  EXPECT_DOUBLE_EQ(table->rectForHeader(1).minY(), 28 + 80 + 28);
  EXPECT_DOUBLE_EQ(table->contentSize().height, 2 * (28 + 28) + 120);
  // Footer titles follow updates.
  rows->sections[1].push_back("d");
  table->insertRows({{1, 1}});
  EXPECT_EQ(std::dynamic_pointer_cast<Label>(table->footerView(1))->text(), "2 rows");
  EXPECT_EQ(table->footerView(2), nullptr);
}

TEST_F(TableViewTest, PlainHeadersStayPinnedWhileTheirSectionScrolls) {
  table->rowHeight = 50;
  rows->sections = {std::vector<std::string>(20, "s0"), std::vector<std::string>(20, "s1")};
  for (std::size_t r = 0; r < 20; ++r) {
    for (auto& section : rows->sections) {
      section[r].append(1, '-').append(std::to_string(r));
    }
  }
  table->reloadData();
  window->layoutIfNeeded();
  const Float section1 = table->rectForHeader(1).minY(); // 28 + 1000
  struct Case {
    Float offset;
    Float header0Top; // NAN: not shown
    Float header1Top;
  };
  const Case cases[] = {
      {0, 0, NAN},                              // at rest
      {300, 300, NAN},                          // pinned at the top of the visible area
      {section1 - 10, section1 - 28, section1}, // pushed up by the next header
      {section1 + 200, NAN, section1 + 200},    // the next header pinned, the first gone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    table->setContentOffset({0, c.offset});
    window->layoutIfNeeded();
    for (int s = 0; s < 2; ++s) {
      const auto header = table->headerView(s);
      const Float expected = s == 0 ? c.header0Top : c.header1Top;
      if (std::isnan(expected)) {
        EXPECT_EQ(header->superview(), nullptr);
      } else {
        ASSERT_EQ(header->superview().get(), table.get());
        EXPECT_DOUBLE_EQ(header->frame().minY(), expected);
      }
    }
  }
  // The header sits in front of the rows it covers.
  const auto& subviews = table->subviews();
  EXPECT_GT(std::find(subviews.begin(), subviews.end(), table->headerView(1)) - subviews.begin(),
            std::find(subviews.begin(), subviews.end(), table->cellForRow({5, 1})) - subviews.begin());
  EXPECT_DOUBLE_EQ(table->rectForHeader(1).minY(), section1); // the section's own place is unchanged

  // Grouped tables do not pin.
  auto grouped = std::make_shared<TableView>(Rect(0, 0, 375, 400), TableViewStyle::grouped);
  grouped->registerCellClass<TextCell>("TextCell");
  grouped->dataSource = rows;
  grouped->setDelegate(rows);
  grouped->rowHeight = 50;
  grouped->contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::never;
  window->addSubview(grouped);
  grouped->setContentOffset({0, 300});
  window->layoutIfNeeded();
  EXPECT_EQ(grouped->headerView(0)->superview(), nullptr);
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

namespace {
/// A title and a badge on one line at the same hugging and compression priorities: an ambiguous layout
/// whenever the line is too long, which must still keep every required edge.
class BadgeCell : public TableViewCell {
public:
  BadgeCell(TableViewCellStyle style, std::string id) : TableViewCell(style, std::move(id)) {
    const auto& c = contentView();
    // The badge first: its size constraints reach the solver before the title's.
    for (const auto& l : {badge, title}) {
      l->setTranslatesAutoresizingMaskIntoConstraints(false);
      c->addSubview(l);
    }
    badge->setText("NSE");
    LayoutConstraint::activate({title->leadingAnchor().constraint(c->leadingAnchor(), 16),
                                title->trailingAnchor().constraint(badge->leadingAnchor(), -8),
                                badge->trailingAnchor().constraint(c->layoutMarginsGuide()->trailingAnchor()),
                                title->topAnchor().constraint(c->topAnchor(), 12),
                                badge->topAnchor().constraint(c->topAnchor(), 12)});
  }
  std::shared_ptr<Label> title = std::make_shared<Label>();
  std::shared_ptr<Label> badge = std::make_shared<Label>();
};
} // namespace

TEST(TableViewCellLayout, TooLongLineWithEqualPrioritiesKeepsEveryEdgeInsideTheCell) {
  (void)takeLayoutDiagnostics();
  auto cell = std::make_shared<BadgeCell>(TableViewCellStyle::defaultStyle, "Badge");
  cell->setFrame(Rect(0, 0, 375, 44));
  std::string longTitle = "Scrip";
  for (int i = 0; i < 12; ++i) {
    longTitle += " with more words";
  }
  // A short title first (the line has room to spare), then the reused cell gets a title far too long for it.
  for (const std::string& text : {std::string("Scrip 1"), longTitle, std::string("Scrip 2"), longTitle}) {
    cell->title->setText(text);
    cell->layoutIfNeeded();
    const Rect title = cell->title->frame();
    const Rect badge = cell->badge->frame();
    const Float guide = cell->contentView()->layoutMarginsGuide()->layoutFrame().maxX();
    SCOPED_TRACE(text);
    EXPECT_NEAR(badge.maxX(), guide, 1e-6);
    EXPECT_NEAR(title.maxX() + 8, badge.minX(), 1e-6);
    EXPECT_GE(title.width(), 0);
    EXPECT_LE(guide, 375);
  }
  EXPECT_TRUE(takeLayoutDiagnostics().empty());
}

namespace {
/// A chip: a label with fixed padding, sized by its text.
struct ChipCell : CollectionViewCell {
  ChipCell() {
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setFont(Font::systemFont(14));
    contentView()->addSubview(label);
    LayoutConstraint::activate({label->leadingAnchor().constraint(contentView()->leadingAnchor(), 12),
                                label->trailingAnchor().constraint(contentView()->trailingAnchor(), -12),
                                label->topAnchor().constraint(contentView()->topAnchor(), 6),
                                label->bottomAnchor().constraint(contentView()->bottomAnchor(), -6)});
  }
  std::shared_ptr<Label> label = std::make_shared<Label>();
};

/// A cell that answers its own fitting size: as wide as its title has characters × 10, always 30 high.
struct FixedChipCell : ChipCell {
  Size systemLayoutSizeFitting(Size, LayoutPriority, LayoutPriority) override {
    return {10 * static_cast<Float>(label->text().size()), 30};
  }
};

struct Chips : CollectionViewDataSource {
  std::string identifier = "Chip";
  std::vector<std::string> titles{"All", "Large cap", "IT", "Banking and finance", "Pharma"};
  int numberOfItems(CollectionView&, int) override { return static_cast<int>(titles.size()); }
  std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, const IndexPath& p) override {
    auto cell = std::static_pointer_cast<ChipCell>(cv.dequeueReusableCell(identifier, p));
    cell->label->setText(titles[static_cast<std::size_t>(p.item())]);
    return cell;
  }
};
} // namespace

TEST(CollectionView, HorizontalSelfSizingCellsTakeTheirMeasuredWidthsInOneRow) {
  FontRegistry::registerAppFaces();
  for (const bool ownFitting : {false, true}) {
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    layout->scrollDirection = CollectionViewScrollDirection::horizontal;
    layout->estimatedItemSize = {80, 30};
    layout->minimumInteritemSpacing = 8;
    layout->minimumLineSpacing = 8;
    auto cv = std::make_shared<CollectionView>(Rect(0, 0, 200, 40), layout);
    auto chips = std::make_shared<Chips>();
    if (ownFitting) {
      cv->registerCellClass<FixedChipCell>("Chip");
    } else {
      cv->registerCellClass<ChipCell>("Chip");
    }
    cv->dataSource = chips;
    cv->layoutIfNeeded();

    Float x = 0;
    Float previousWidth = 0;
    for (int i = 0; i < static_cast<int>(chips->titles.size()); ++i) {
      const auto a = cv->layoutAttributesForItem({i, 0});
      ASSERT_TRUE(a) << i;
      const std::string& title = chips->titles[static_cast<std::size_t>(i)];
      if (ownFitting) {
        EXPECT_EQ(a->frame.size, (Size{10 * static_cast<Float>(title.size()), 30})) << title;
      } else {
        // The label's width plus 24 points of padding, not the 80-point estimate.
        const Float text = AttributedString(title, TextAttributes{.font = Font::systemFont(14)}).size().width;
        EXPECT_NEAR(a->frame.width(), std::ceil(text) + 24, 1e-6) << title;
        EXPECT_NE(a->frame.width(), 80);
      }
      EXPECT_NEAR(a->frame.minX(), x, 1e-6) << title; // one row, left to right, 8 points apart
      x = a->frame.maxX() + 8;
      previousWidth = a->frame.width();
    }
    EXPECT_NEAR(layout->collectionViewContentSize().width, x - 8, 1e-6);
    EXPECT_GT(previousWidth, 0);
    // Scrolling to the end shows the last chip in a cell of its measured width.
    cv->scrollToItem({4, 0}, CollectionViewScrollPosition::right, false);
    cv->layoutIfNeeded();
    const auto last = cv->cellForItem({4, 0});
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->frame().width(), previousWidth, 1e-6);
  }
}

namespace {
/// Counts how often the collection restyles it through setSelected.
struct CountingCell : CollectionViewCell {
  int selectionCalls = 0;
  void setSelected(bool selected) override {
    ++selectionCalls;
    CollectionViewCell::setSelected(selected);
  }
};

/// A flow layout whose middle item is scaled up and raised, as carousels do.
struct ScalingLayout : CollectionViewFlowLayout {
  std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const Rect& rect) const override {
    auto all = CollectionViewFlowLayout::layoutAttributesForElements(rect);
    for (auto& a : all) {
      if (a.indexPath.item() == 1) {
        a.transform3D = Transform3D::makeScale(1.5, 1.5, 1);
        a.zIndex = 2;
      }
    }
    return all;
  }
};

struct ThreeItems : CollectionViewDataSource {
  int numberOfItems(CollectionView&, int) override { return 3; }
  std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, const IndexPath& p) override {
    return cv.dequeueReusableCell("C", p);
  }
};
} // namespace

TEST(CollectionView, CellsTakeTheTransformAndZIndexOfTheirAttributes) {
  auto layout = std::make_shared<ScalingLayout>();
  layout->itemSize = {40, 40};
  layout->scrollDirection = CollectionViewScrollDirection::horizontal;
  auto cv = std::make_shared<CollectionView>(Rect(0, 0, 300, 60), layout);
  cv->registerCellClass<CountingCell>("C");
  auto items = std::make_shared<ThreeItems>();
  cv->dataSource = items;
  cv->layoutIfNeeded();
  const auto middle = cv->cellForItem({1, 0});
  const auto first = cv->cellForItem({0, 0});
  ASSERT_TRUE(middle && first);
  const auto a = cv->layoutAttributesForItem({1, 0});
  ASSERT_TRUE(a);
  EXPECT_EQ(middle->bounds().size, (Size{40, 40})); // the size stays; the transform scales it about its centre
  EXPECT_EQ(middle->center(), a->center());
  EXPECT_EQ(middle->layer()->transform(), Transform3D::makeScale(1.5, 1.5, 1));
  EXPECT_NEAR(middle->frame().width(), 60, 1e-9);
  EXPECT_EQ(middle->layer()->zPosition, 2);
  EXPECT_EQ(first->layer()->zPosition, 0);
  EXPECT_TRUE(first->layer()->transform().isIdentity());
}

TEST(CollectionView, LayoutPassesDoNotRestyleCellsThroughSetSelected) {
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->itemSize = {40, 40};
  auto cv = std::make_shared<CollectionView>(Rect(0, 0, 300, 60), layout);
  cv->registerCellClass<CountingCell>("C");
  auto items = std::make_shared<ThreeItems>();
  cv->dataSource = items;
  for (int pass = 0; pass < 3; ++pass) {
    cv->setNeedsLayout();
    cv->layoutIfNeeded();
  }
  const auto cell = std::static_pointer_cast<CountingCell>(cv->cellForItem({0, 0}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->selectionCalls, 0);
  cv->selectItem(IndexPath(0, 0), false, CollectionViewScrollPosition::none);
  cv->setNeedsLayout();
  cv->layoutIfNeeded();
  EXPECT_TRUE(cell->isSelected());
  EXPECT_EQ(cell->selectionCalls, 1); // once for the change, not again in the pass after it
}

TEST(CollectionView, ADequeuedCellAlreadyHasItsPlaceWhenTheDataSourceConfiguresIt) {
  struct Sizes : CollectionViewDataSource {
    std::vector<Size> seen;
    int numberOfItems(CollectionView&, int) override { return 2; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, const IndexPath& p) override {
      auto cell = cv.dequeueReusableCell("C", p);
      seen.push_back(cell->bounds().size);
      return cell;
    }
  };
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->itemSize = {120, 68};
  auto cv = std::make_shared<CollectionView>(Rect(0, 0, 300, 100), layout);
  cv->registerCellClass<CollectionViewCell>("C");
  auto sizes = std::make_shared<Sizes>();
  cv->dataSource = sizes;
  cv->layoutIfNeeded();
  EXPECT_EQ(sizes->seen, (std::vector<Size>{{120, 68}, {120, 68}}));
}
