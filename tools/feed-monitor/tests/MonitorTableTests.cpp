#include "tools/feed-monitor/MonitorTable.h"

#include <gtest/gtest.h>

using namespace feed_monitor;

TEST(MonitorTableTest, SignedValuesRoundToTwoPlacesAndZeroHasNoSign) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{12.345, "+12.35"}, {-0.5, "-0.50"}, {0.0, "0.00"},
               {-0.004, "0.00"},   {0.004, "0.00"}, {1e6, "+1000000.00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(signedTwoPlaces(c.value), c.text) << c.value;
  }
}

TEST(MonitorTableTest, RowsShowKnownValuesAndDashesForMissingOnes) {
  const std::vector<MonitorRow> rows = {{"ARVCEM", "NSE", 1063.3, 29.7, 2.873, 5},
                                        {"DUDUV50", "INDEX", std::nullopt, std::nullopt, std::nullopt, 0}};
  const std::string table = formatMonitorTable(rows);
  EXPECT_EQ(table, "SYMBOL       EXCH          LAST     CHANGE   CHANGE%  UPDATES\n"
                   "ARVCEM       NSE        1063.30     +29.70    +2.87%        5\n"
                   "DUDUV50      INDEX            -          -         -        0\n");
}
