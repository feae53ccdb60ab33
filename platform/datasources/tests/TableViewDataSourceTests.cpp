#include "platform/datasources/TableViewBinding.h"
#include "platform/datasources/TableViewSectionedAnimatedDataSource.h"
#include "platform/datasources/tests/TestSections.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace datasources;
using namespace datasources::testing;
using ui::IndexPath;

namespace {

using DataSource = TableViewSectionedAnimatedDataSource<Group>;

std::string label(const Row& row) { return row.id + (row.value ? "=" + std::to_string(row.value) : ""); }

struct TableFixture : ::testing::Test {
  void SetUp() override {
    (void)ui::takeLayoutDiagnostics(); // left by earlier tests
    table->registerCellClass<ui::TableViewCell>("Row");
    table->rowHeight = 20;
    table->setFrame(ui::Rect(0, 0, 375, 2000));
    table->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    window->addSubview(table);
    table->dataSource = dataSource;
  }

  /// The rows the table shows, written like the lists of the tests.
  std::string shown() {
    window->layoutIfNeeded();
    std::vector<Group> groups;
    for (int s = 0; s < table->numberOfSections(); ++s) {
      groups.emplace_back(dataSource->section(s).name, std::vector<Row>{});
      for (int r = 0; r < table->numberOfRows(s); ++r) {
        const auto cell = table->cellForRow({r, s});
        const auto text = cell ? cell->textLabel()->text() : "?";
        const auto eq = text.find('=');
        groups.back().items.push_back(eq == std::string::npos ? Row{text, 0}
                                                              : Row{text.substr(0, eq), std::stoi(text.substr(eq + 1))});
      }
    }
    return show(groups);
  }

  std::map<std::string, std::shared_ptr<ui::TableViewCell>> cellsByRow() {
    window->layoutIfNeeded();
    std::map<std::string, std::shared_ptr<ui::TableViewCell>> cells;
    for (const auto& p : table->indexPathsForVisibleRows()) {
      cells[dataSource->model(p).id] = table->cellForRow(p);
    }
    return cells;
  }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::shared_ptr<ui::TableView> table = std::make_shared<ui::TableView>();
  std::vector<std::string> configured;
  std::shared_ptr<DataSource> dataSource = std::make_shared<DataSource>(
      [this](auto&, ui::TableView& t, const IndexPath& p, const Row& row) {
        auto cell = t.dequeueReusableCell("Row", p);
        cell->textLabel()->setText(label(row));
        configured.push_back(label(row));
        return cell;
      });
};

using AnimatedDataSourceTest = TableFixture;

} // namespace

TEST_F(AnimatedDataSourceTest, TableFollowsEachListAndKeepsTheCellsOfRowsThatStay) {
  const char* lists[] = {
      "",
      "A: a b c",
      "A: c=1 a | B: b d",
      "B: d b | C: x | A: a",
      "C: x a | B: b=2 d",
      "A: d",
      "",
  };
  for (const char* list : lists) {
    SCOPED_TRACE(list);
    const auto before = cellsByRow();
    std::map<std::string, std::pair<Row, std::string>> oldRows; // row and its section
    for (const auto& g : dataSource->sectionModels()) {
      for (const auto& r : g.items) {
        oldRows[r.id] = {r, g.name};
      }
    }
    configured.clear();
    dataSource->apply(*table, parse(list));
    EXPECT_EQ(shown(), show(parse(list)));
    EXPECT_TRUE(ui::takeLayoutDiagnostics().empty());
    // Rows that kept their content keep their cell and are not configured again, unless their old section went
    // away (those come back as new rows).
    const auto sectionStays = [&](const std::string& name) {
      const auto& now = dataSource->sectionModels();
      return std::any_of(now.begin(), now.end(), [&](const Group& g) { return g.name == name; });
    };
    for (const auto& [id, cell] : cellsByRow()) {
      const auto was = before.find(id);
      const auto& row = dataSource->model(*table->indexPath(*cell));
      if (was != before.end() && oldRows.at(id).first == row && sectionStays(oldRows.at(id).second)) {
        EXPECT_EQ(cell, was->second) << id;
        EXPECT_EQ(std::count(configured.begin(), configured.end(), label(row)), 0) << id;
      }
    }
  }
}

TEST_F(AnimatedDataSourceTest, ContentChangeReconfiguresOnlyThatRow) {
  dataSource->apply(*table, parse("A: a b c"));
  window->layoutIfNeeded();
  configured.clear();
  dataSource->apply(*table, parse("A: a b=4 c"));
  EXPECT_EQ(shown(), "A: a b=4 c");
  EXPECT_EQ(configured, std::vector<std::string>{"b=4"});
}

TEST_F(AnimatedDataSourceTest, ReloadWhenAskedOrWhenIdentitiesRepeat) {
  dataSource->apply(*table, parse("A: a b"));
  table->selectRow(IndexPath{0, 0}, false, ui::TableViewScrollPosition::none);
  std::vector<Changeset<Group>> asked;
  dataSource->decideViewTransition = [&](const auto&, ui::TableView&, const std::vector<Changeset<Group>>& steps) {
    asked = steps;
    return ViewTransition::reload;
  };
  dataSource->apply(*table, parse("A: b a"));
  EXPECT_EQ(shown(), "A: b a");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].movedItems.size(), 1u);
  EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt); // a reload, not a move, which keeps the selection

  dataSource->decideViewTransition = nullptr;
  ::testing::internal::CaptureStderr();
  dataSource->apply(*table, parse("A: b x x"));
  const auto errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), "A: b x x");
  EXPECT_NE(errors.find("duplicate item identity \"x\" in the final sections"), std::string::npos) << errors;
  EXPECT_TRUE(ui::takeLayoutDiagnostics().empty());

  // Once a list without repeats is shown, the next one is diffed again (a move keeps the selection).
  dataSource->apply(*table, parse("A: x b"));
  table->selectRow(IndexPath{0, 0}, false, ui::TableViewScrollPosition::none);
  dataSource->apply(*table, parse("A: b x"));
  EXPECT_EQ(shown(), "A: b x");
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{1, 0}));
}

TEST_F(AnimatedDataSourceTest, BoundStreamDrivesTheTableAndKeepsTheDataSource) {
  rx::PublishSubject<std::vector<Group>> lists;
  std::weak_ptr<DataSource> weak = dataSource;
  auto subscription = lists.asObservable().bind(items(table, std::exchange(dataSource, nullptr)));
  ASSERT_FALSE(weak.expired());
  dataSource = weak.lock();

  lists.onNext(parse("A: a b"));
  EXPECT_EQ(shown(), "A: a b");
  lists.onNext(parse("B: c | A: b a"));
  EXPECT_EQ(shown(), "B: c | A: b a");

  dataSource.reset();
  EXPECT_FALSE(weak.expired());
  subscription.dispose();
  EXPECT_TRUE(weak.expired());
}

TEST(SectionedDataSource, ModelFollowsCommittedMovesAndAnswersRowQuestions) {
  TableViewSectionedDataSource<Group> dataSource(nullptr);
  dataSource.setSections(parse("A: a b c | B: d"));
  dataSource.canMoveRowAtIndexPath = [](const auto& ds, const IndexPath& p) {
    return p.row < static_cast<int>(ds.section(p.section).items.size()) - 1;
  };
  dataSource.titleForHeaderInSection = [](const auto& ds, int s) { return std::optional(ds.section(s).name); };

  EXPECT_TRUE(dataSource.canMoveRow({0, 0}));
  EXPECT_FALSE(dataSource.canMoveRow({2, 0}));
  EXPECT_TRUE(dataSource.canEditRow({2, 0}));
  ui::TableView table;
  EXPECT_EQ(dataSource.titleForHeader(table, 1), "B");
  EXPECT_EQ(dataSource.titleForFooter(table, 1), std::nullopt);
  EXPECT_NE(dataSource.cellForRow(table, {0, 0}), nullptr); // no configure callback: a plain cell

  dataSource.moveRow({0, 0}, {2, 0});
  EXPECT_EQ(show(dataSource.sectionModels()), "A: b c a | B: d");
  dataSource.moveRow({1, 0}, {0, 1});
  EXPECT_EQ(show(dataSource.sectionModels()), "A: b a | B: c d");
  EXPECT_THROW(dataSource.moveRow({5, 0}, {0, 0}), std::out_of_range);
  EXPECT_THROW(dataSource.moveRow({0, 0}, {3, 1}), std::out_of_range);
  EXPECT_EQ(show(dataSource.sectionModels()), "A: b a | B: c d"); // a refused move changes nothing
  EXPECT_THROW((void)dataSource.model({2, 1}), std::out_of_range);
}
