// A chart's market segment.
#pragma once

#include "Vevirir/Common/RawValue.h"

#include <optional>
#include <string_view>

namespace razeve {

enum class ChartSegmentType { index, equity, fno };

/// "I", "E" or "D".
constexpr std::string_view rawValue(ChartSegmentType value) {
  switch (value) {
  case ChartSegmentType::index:
    return "I";
  case ChartSegmentType::equity:
    return "E";
  case ChartSegmentType::fno:
    return "D";
  }
  return {};
}

} // namespace razeve

namespace vevirir {
/// Exactly "I", "E" or "D".
template <>
inline std::optional<razeve::ChartSegmentType> fromRawValue<razeve::ChartSegmentType>(std::string_view raw) {
  if (raw == "I") {
    return razeve::ChartSegmentType::index;
  }
  if (raw == "E") {
    return razeve::ChartSegmentType::equity;
  }
  if (raw == "D") {
    return razeve::ChartSegmentType::fno;
  }
  return std::nullopt;
}
} // namespace vevirir
