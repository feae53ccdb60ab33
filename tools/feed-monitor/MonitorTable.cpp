#include "tools/feed-monitor/MonitorTable.h"

#include <cmath>
#include <cstdio>

namespace feed_monitor {

namespace {

std::string twoPlaces(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string row(const std::string& symbol, const std::string& kind, const std::string& last, const std::string& change,
                const std::string& percent, const std::string& updates) {
  char text[256];
  std::snprintf(text, sizeof text, "%-12s %-5s %12s %10s %9s %8s\n", symbol.c_str(), kind.c_str(), last.c_str(),
                change.c_str(), percent.c_str(), updates.c_str());
  return text;
}

} // namespace

std::string signedTwoPlaces(double value) {
  // Round first so a tiny negative change does not print as "-0.00".
  const double rounded = std::round(value * 100.0) / 100.0;
  if (rounded == 0.0) {
    return "0.00";
  }
  return (rounded > 0 ? "+" : "") + twoPlaces(rounded);
}

std::string formatMonitorTable(const std::vector<MonitorRow>& rows) {
  std::string out = row("SYMBOL", "EXCH", "LAST", "CHANGE", "CHANGE%", "UPDATES");
  for (const auto& r : rows) {
    out +=
        row(r.symbol, r.kind, r.lastPrice ? twoPlaces(*r.lastPrice) : "-", r.change ? signedTwoPlaces(*r.change) : "-",
            r.changePercent ? signedTwoPlaces(*r.changePercent) + "%" : "-", std::to_string(r.updates));
  }
  return out;
}

} // namespace feed_monitor
