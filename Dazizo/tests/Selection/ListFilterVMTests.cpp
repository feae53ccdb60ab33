// The list filter's rows: order, the marked choice by exact equality, and the filter type's raw values.
#include "Dazizo/Selection/ListFilterVM.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

std::vector<ListFilterCellVM> rowsOf(const ListFilterVM& vm) {
  std::vector<ListFilterCellVM> rows;
  rx::DisposeBag bag;
  vm.transform({}).dataSource.drive([&](const std::vector<ListFilterCellVM>& r) { rows = r; }).disposed(bag);
  return rows;
}

TEST(ListFilterVMTest, RowsKeepTheOrderAndMarkExactMatchesOnly) {
  using Rows = std::vector<ListFilterCellVM>;
  const auto category = ETFFilterType::category;
  EXPECT_EQ(rowsOf({category, {"All", "Gold", "Debt"}}),
            (Rows{{"All", true, category}, {"Gold", false, category}, {"Debt", false, category}}));
  EXPECT_EQ(rowsOf({category, {"Gold", "gold", "Gold"}, "Gold"}),
            (Rows{{"Gold", true, category}, {"gold", false, category}, {"Gold", true, category}}));
  EXPECT_EQ(rowsOf({ETFFilterType::benchmark, {"Nifty 50"}, "nifty 50"}),
            (Rows{{"Nifty 50", false, ETFFilterType::benchmark}}));
  EXPECT_TRUE(rowsOf({category, {}}).empty());
}

TEST(ListFilterVMTest, ACellDeliversItsMarkAndTextOnce) {
  const ListFilterCellVM cell{"Gold", true};
  EXPECT_EQ(cell.filterType, ETFFilterType::benchmark);
  std::vector<bool> marks;
  std::vector<std::string> texts;
  rx::DisposeBag bag;
  const auto output = cell.transform({});
  output.isDefault.drive([&](const bool& v) { marks.push_back(v); }).disposed(bag);
  output.headerTxt.drive([&](const std::string& v) { texts.push_back(v); }).disposed(bag);
  EXPECT_EQ(marks, std::vector<bool>{true});
  EXPECT_EQ(texts, std::vector<std::string>{"Gold"});
}

TEST(ListFilterVMTest, FilterTypesReadOnlyTheirExactRawValues) {
  EXPECT_EQ(etfFilterTypeFromRawValue("Category"), ETFFilterType::category);
  EXPECT_EQ(etfFilterTypeFromRawValue("Benchmark"), ETFFilterType::benchmark);
  for (const char* other : {"category", "benchmark", ""}) {
    EXPECT_EQ(etfFilterTypeFromRawValue(other), std::nullopt) << other;
  }
  EXPECT_EQ(rawValue(ETFFilterType::category), "Category");
}

} // namespace
