// The answer of the peers call: the scrip's peers, each with its one-year figures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
class KeyedEncodingContainer;
} // namespace foundation

namespace vevirir {

struct OneYearPerformance {
  OneYearPerformance() = default;
  explicit OneYearPerformance(std::optional<double> percentage) : percentage(percentage) {}
  static OneYearPerformance decode(foundation::KeyedDecodingContainer& c);
  /// An absent percentage writes no key: `{}`.
  void encode(foundation::KeyedEncodingContainer& c) const;

  /// Per cent.
  std::optional<double> percentage;
};

/// Every field may be absent; a value of the wrong JSON type fails the whole reply.
struct Peer {
  Peer() = default;
  Peer(std::optional<std::int64_t> id, std::optional<std::string> name, std::optional<std::string> isin,
       std::optional<double> oneYearReturn, std::optional<std::int64_t> securityID, std::optional<std::string> exchange,
       std::optional<OneYearPerformance> oneYearPerformance)
      : id(id), name(std::move(name)), isin(std::move(isin)), oneYearReturn(oneYearReturn), securityID(securityID),
        exchange(std::move(exchange)), oneYearPerformance(oneYearPerformance) {}
  static Peer decode(foundation::KeyedDecodingContainer& c);

  /// The id its company (or index) page opens with.
  std::optional<std::int64_t> id;
  std::optional<std::string> name;
  std::optional<std::string> isin;
  /// Per cent.
  std::optional<double> oneYearReturn;
  /// With `exchange`, the key of the row's live price.
  std::optional<std::int64_t> securityID;
  std::optional<std::string> exchange;
  std::optional<OneYearPerformance> oneYearPerformance;
};

struct PeersApiResult {
  PeersApiResult() = default;
  explicit PeersApiResult(std::optional<std::vector<Peer>> results) : results(std::move(results)) {}
  static PeersApiResult decode(foundation::KeyedDecodingContainer& c);

  /// In the server's order.
  std::optional<std::vector<Peer>> results;
};

} // namespace vevirir
