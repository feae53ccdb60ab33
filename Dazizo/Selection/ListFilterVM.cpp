#include "Dazizo/Selection/ListFilterVM.h"

namespace dazizo {

std::string rawValue(ETFFilterType type) {
  return type == ETFFilterType::benchmark ? "Benchmark" : "Category";
}

std::optional<ETFFilterType> etfFilterTypeFromRawValue(const std::string& rawValue) {
  if (rawValue == "Benchmark") {
    return ETFFilterType::benchmark;
  }
  if (rawValue == "Category") {
    return ETFFilterType::category;
  }
  return std::nullopt;
}

ListFilterCellVM::Output ListFilterCellVM::transform(const Input&) const {
  return Output{rx::Driver<bool>::just(isDefault), rx::Driver<std::string>::just(header)};
}

ListFilterVM::Output ListFilterVM::transform(const Input&) const {
  std::vector<ListFilterCellVM> rows;
  rows.reserve(elements.size());
  for (const auto& element : elements) {
    rows.push_back({element, element == preselectedElement, filterType});
  }
  return Output{rx::Driver<std::vector<ListFilterCellVM>>::just(rows), rx::Driver<ETFFilterType>::just(filterType)};
}

} // namespace dazizo
