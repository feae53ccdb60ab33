// The feed monitor's console table: one row per watched scrip or index with its latest price and change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace feed_monitor {

struct MonitorRow {
  std::string symbol;
  std::string kind; // "NSE", "BSE" or "INDEX"
  std::optional<double> lastPrice;
  std::optional<double> change;        // signed, against the previous close
  std::optional<double> changePercent; // signed
  std::int64_t updates = 0;            // hub updates seen for this row
};

// The table as text, a line per row under a header line; a value not yet known shows as "-".
std::string formatMonitorTable(const std::vector<MonitorRow>& rows);

// "+12.34", "-0.50", "0.00" (the change's own sign; zero has none).
std::string signedTwoPlaces(double value);

} // namespace feed_monitor
