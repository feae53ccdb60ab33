// The rows of a list filter: the choices of an ETF category or benchmark list, the current one marked.
#pragma once

#include "platform/rx/Driver.h"

#include <optional>
#include <string>
#include <vector>

namespace dazizo {

/// The two filters of the ETF list; the raw value is the heading.
enum class ETFFilterType { benchmark, category };
std::string rawValue(ETFFilterType type);
/// Exactly "Benchmark" or "Category"; nothing for any other text.
std::optional<ETFFilterType> etfFilterTypeFromRawValue(const std::string& rawValue);

struct ListFilterCellInput {};

struct ListFilterCellOutput {
  rx::Driver<bool> isDefault;
  rx::Driver<std::string> headerTxt;
};

/// One row: its text, whether it is the marked choice, and the list it belongs to.
struct ListFilterCellVM {
  using Input = ListFilterCellInput;
  using Output = ListFilterCellOutput;

  std::string header;
  bool isDefault = false;
  ETFFilterType filterType = ETFFilterType::benchmark;

  /// The mark and the text, once each.
  Output transform(const Input& input) const;
  bool operator==(const ListFilterCellVM&) const = default;
};

struct ListFilterInput {};

struct ListFilterOutput {
  rx::Driver<std::vector<ListFilterCellVM>> dataSource;
  rx::Driver<ETFFilterType> filterType;
};

struct ListFilterVM {
  using Input = ListFilterInput;
  using Output = ListFilterOutput;

  ETFFilterType filterType;
  std::vector<std::string> elements;
  std::string preselectedElement = "All";

  /// One row per element in order, marked where it equals the preselected element exactly; and the type, once.
  Output transform(const Input& input) const;
};

} // namespace dazizo
