#include "platform/datasources/Differences.h"
#include "platform/datasources/tests/TestSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

using namespace datasources;
using namespace datasources::testing;

namespace {

/// Plays one step by a table's batch-update rules and checks that every row lands where the step says: rows that
/// were there keep their identity (and their content unless updated), new rows are really new.
void expectStepLandsOnItsFinalSections(const Changeset<Group>& step) {
  const auto& before = step.originalSections;
  const auto& after = step.finalSections;
  constexpr int fresh = -1;

  // Where each section after the step comes from.
  std::vector<std::optional<int>> sectionSource(after.size());
  std::set<int> sectionsGone(step.deletedSections.begin(), step.deletedSections.end());
  for (int s : step.insertedSections) {
    ASSERT_LT(static_cast<std::size_t>(s), after.size());
    sectionSource[static_cast<std::size_t>(s)] = fresh;
  }
  for (auto [from, to] : step.movedSections) {
    ASSERT_FALSE(sectionSource[static_cast<std::size_t>(to)].has_value()) << "two sources for section " << to;
    sectionSource[static_cast<std::size_t>(to)] = from;
    sectionsGone.insert(from);
  }
  std::size_t next = 0;
  for (int s = 0; s < static_cast<int>(before.size()); ++s) {
    if (sectionsGone.contains(s)) {
      continue;
    }
    while (next < after.size() && sectionSource[next].has_value()) {
      ++next;
    }
    ASSERT_LT(next, after.size()) << "more sections kept than places left";
    sectionSource[next] = s;
  }
  for (const auto& source : sectionSource) {
    ASSERT_TRUE(source.has_value()) << "a section after the step has no source";
  }

  std::set<ItemPath> rowsGone(step.deletedItems.begin(), step.deletedItems.end());
  for (const auto& [from, to] : step.movedItems) {
    rowsGone.insert(from);
  }
  const std::set<ItemPath> updated(step.updatedItems.begin(), step.updatedItems.end());
  std::set<std::string> identitiesBefore;
  for (const auto& g : before) {
    for (const auto& r : g.items) {
      identitiesBefore.insert(r.id);
    }
  }

  for (std::size_t n = 0; n < after.size(); ++n) {
    const auto& items = after[n].items;
    std::vector<std::optional<ItemPath>> origin(items.size());
    std::vector<bool> isFresh(items.size(), *sectionSource[n] == fresh);
    if (*sectionSource[n] != fresh) {
      EXPECT_EQ(after[n].name, before[static_cast<std::size_t>(*sectionSource[n])].name);
      for (const auto& p : step.insertedItems) {
        if (p.sectionIndex == static_cast<int>(n)) {
          isFresh[static_cast<std::size_t>(p.itemIndex)] = true;
        }
      }
      for (const auto& [from, to] : step.movedItems) {
        if (to.sectionIndex == static_cast<int>(n)) {
          origin[static_cast<std::size_t>(to.itemIndex)] = from;
        }
      }
      const int old = *sectionSource[n];
      std::size_t place = 0;
      for (int r = 0; r < static_cast<int>(before[static_cast<std::size_t>(old)].items.size()); ++r) {
        if (rowsGone.contains({old, r})) {
          continue;
        }
        while (place < items.size() && (isFresh[place] || origin[place])) {
          ++place;
        }
        ASSERT_LT(place, items.size()) << "section " << n << " has more kept rows than places";
        origin[place] = ItemPath{old, r};
      }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE("row " + items[i].id);
      if (isFresh[i]) {
        EXPECT_FALSE(identitiesBefore.contains(items[i].id)) << "a row that was there is inserted again";
        continue;
      }
      ASSERT_TRUE(origin[i].has_value()) << "a place is left empty";
      const auto& was = before[static_cast<std::size_t>(origin[i]->sectionIndex)]
                            .items[static_cast<std::size_t>(origin[i]->itemIndex)];
      EXPECT_EQ(was.id, items[i].id);
      if (!updated.contains(*origin[i])) {
        EXPECT_EQ(was.value, items[i].value) << "content changed without an update";
      }
    }
  }
}

struct Totals {
  std::size_t insertedSections = 0, deletedSections = 0, movedSections = 0;
  std::size_t insertedItems = 0, deletedItems = 0, movedItems = 0, updatedItems = 0;
  friend bool operator==(const Totals&, const Totals&) = default;
};

Totals totals(const std::vector<Changeset<Group>>& steps) {
  Totals t;
  for (const auto& s : steps) {
    t.insertedSections += s.insertedSections.size();
    t.deletedSections += s.deletedSections.size();
    t.movedSections += s.movedSections.size();
    t.insertedItems += s.insertedItems.size();
    t.deletedItems += s.deletedItems.size();
    t.movedItems += s.movedItems.size();
    t.updatedItems += s.updatedItems.size();
  }
  return t;
}

std::ostream& operator<<(std::ostream& os, const Totals& t) {
  return os << "sections +" << t.insertedSections << " -" << t.deletedSections << " ~" << t.movedSections
            << ", items +" << t.insertedItems << " -" << t.deletedItems << " ~" << t.movedItems << " *"
            << t.updatedItems;
}

struct ListChange {
  const char* name;
  const char* before;
  const char* after;
  Totals expected;
};

const ListChange kChanges[] = {
    {"nothing changes", "A: a b c", "A: a b c", {}},
    {"insert at the front", "A: a b c", "A: x a b c", {.insertedItems = 1}},
    {"insert at the end", "A: a b", "A: a b x", {.insertedItems = 1}},
    {"delete in the middle", "A: a b c", "A: a c", {.deletedItems = 1}},
    {"content update in place", "A: a b c", "A: a b=5 c", {.updatedItems = 1}},
    {"swap two rows", "A: a b", "A: b a", {.movedItems = 1}},
    {"last row to the front", "A: a b c d", "A: d a b c", {.movedItems = 1}},
    {"reverse", "A: a b c d", "A: d c b a", {.movedItems = 3}},
    {"moved and updated", "A: a b c", "A: c=7 a b", {.movedItems = 1, .updatedItems = 1}},
    {"move between sections", "A: a b | B: c", "A: a | B: b c", {.movedItems = 1}},
    {"move between sections with update", "A: a b | B: c", "A: b=1 | B: c a=3",
     {.movedItems = 1, .updatedItems = 2}},
    {"insert a section", "A: a", "B: x y | A: a", {.insertedSections = 1}},
    {"delete a section", "A: a | B: b c", "B: b c", {.deletedSections = 1}},
    {"swap sections", "A: a | B: b | C: c", "C: c | A: a | B: b", {.movedSections = 1}},
    {"new section takes an old row", "A: a b", "A: a | N: x b", {.insertedSections = 1, .movedItems = 1}},
    {"row of a deleted section reappears", "A: a | B: b", "A: a b",
     {.deletedSections = 1, .insertedItems = 1}},
    {"empty to full", "", "A: a b | B: c", {.insertedSections = 2}},
    {"full to empty", "A: a b | B: c", "", {.deletedSections = 2}},
    {"sections emptied and refilled", "A: a b | B:", "A: | B: b a", {.movedItems = 2}},
    {"everything at once", "A: a b c d | B: e f | C: g", "C: g=1 h | A: d b | D: i f | B: e a",
     {.insertedSections = 1, .deletedSections = 0, .movedSections = 1, .insertedItems = 1, .deletedItems = 1,
      .movedItems = 3, .updatedItems = 1}},
};

void PrintTo(const ListChange& c, std::ostream* os) { *os << c.before << " -> " << c.after; }

class ListChangeTest : public ::testing::TestWithParam<ListChange> {};

} // namespace

TEST_P(ListChangeTest, StepsTakeTheOldListToTheNewOne) {
  const auto& c = GetParam();
  const auto before = parse(c.before);
  const auto after = parse(c.after);
  const auto steps = differencesForSectionedView(before, after);

  auto current = before;
  for (const auto& step : steps) {
    EXPECT_FALSE(step.empty());
    EXPECT_EQ(show(step.originalSections), show(current));
    expectStepLandsOnItsFinalSections(step);
    current = step.finalSections;
  }
  EXPECT_EQ(show(current), show(after));
  EXPECT_EQ(totals(steps), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, ListChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                           return name;
                         });

TEST(Differences, RepeatedIdentitiesAreRefusedWithTheirName) {
  const struct {
    const char* before;
    const char* after;
    const char* message;
  } cases[] = {
      {"A: a b a", "A: a", "duplicate item identity \"a\" in the initial sections"},
      {"A: a", "A: x | B: x", "duplicate item identity \"x\" in the final sections"},
      {"A: a | A: b", "A: a", "duplicate section identity \"A\" in the initial sections"},
      {"A: a", "B: a | B:", "duplicate section identity \"B\" in the final sections"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + std::string(" -> ") + c.after);
    try {
      (void)differencesForSectionedView(parse(c.before), parse(c.after));
      ADD_FAILURE() << "no error";
    } catch (const DiffError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(Differences, LongestRunStaysAndTheRestMoves) {
  EXPECT_EQ(detail::stayingInOrder({}), std::vector<bool>{});
  EXPECT_EQ(detail::stayingInOrder({0, 1, 2}), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(detail::stayingInOrder({3, 0, 1, 2}), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(detail::stayingInOrder({1, 2, 0, 3}), (std::vector<bool>{true, true, false, true}));
}
