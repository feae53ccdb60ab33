// The scrips a search, the recently viewed or the popular list answers with.
#pragma once

#include "Vevirir/Common/InstrumentType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

/// One matching scrip. Every field may be absent; a value of the wrong JSON type fails the whole reply.
/// Identity is the id alone: two records are equal when both have an id and the ids are equal; a record without
/// an id equals none, itself included.
struct ScripModel {
  static ScripModel decode(foundation::KeyedDecodingContainer& c);

  /// The code parsed on every read (any letter case); an absent or unknown code gives nothing.
  std::optional<InstrumentType> instrumentType() const;

  friend bool operator==(const ScripModel& lhs, const ScripModel& rhs) {
    return lhs.id && rhs.id && *lhs.id == *rhs.id;
  }

  std::optional<std::string> exchange;
  /// The scrip's zml id.
  std::optional<std::string> id;
  std::optional<std::string> isin;
  /// The text the search matched the scrip under.
  std::optional<std::string> matchedIdentifier;
  /// The instrument code as sent.
  std::optional<std::string> instrument;
  std::optional<std::string> name;
  /// The exchange's security id, the key of live prices.
  std::optional<std::int64_t> securityId;
  std::optional<std::string> segment;
  std::optional<std::string> series;
  std::optional<std::string> symbol;
};

struct ScripSearchResponseModel {
  ScripSearchResponseModel() = default;
  explicit ScripSearchResponseModel(std::optional<std::vector<ScripModel>> results) : results(std::move(results)) {}
  static ScripSearchResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// In the server's order; absent or null gives no list.
  std::optional<std::vector<ScripModel>> results;
};

} // namespace vevirir

/// Hashes the optional id and nothing else.
template <>
struct std::hash<vevirir::ScripModel> {
  std::size_t operator()(const vevirir::ScripModel& model) const noexcept {
    return std::hash<std::optional<std::string>>{}(model.id);
  }
};
