// The answer of the scrip-details call: one listing of a security, contract, ETF or index, and its siblings.
#pragma once

#include "Vevirir/Common/InstrumentType.h"
#include "platform/foundation/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

/// The same company listed on another exchange.
struct Sibling {
  Sibling() = default;
  Sibling(std::optional<std::string> exchange, std::optional<std::string> id)
      : exchange(std::move(exchange)), id(std::move(id)) {}
  static Sibling decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::string> exchange;
  /// That listing's zml id, as text.
  std::optional<std::string> id;
};

/// Every field may be absent; a value of the wrong JSON type fails the whole reply.
class CompanyDetailResult {
public:
  CompanyDetailResult() = default;
  /// The ETF figures start absent.
  CompanyDetailResult(std::optional<std::string> name, std::optional<std::string> exchange,
                      std::optional<std::string> id, std::optional<std::string> isin,
                      std::optional<std::int64_t> securityID, std::optional<std::string> segment,
                      std::optional<std::string> symbolName, std::optional<foundation::Decimal> tickSize,
                      std::optional<InstrumentType> instrumentType, std::optional<std::vector<Sibling>> siblings,
                      std::optional<std::string> expiryDisplayDate, std::optional<std::int64_t> lotSize);
  static CompanyDetailResult decode(foundation::KeyedDecodingContainer& c);

  /// The stored code parsed on every read (any letter case); an absent or unknown code gives nothing.
  std::optional<InstrumentType> instrumentType() const;

  std::optional<std::string> name;
  std::optional<std::string> exchange;
  /// This listing's zml id, as text.
  std::optional<std::string> id;
  std::optional<std::string> isin;
  /// The exchange's security id, the key of live-price subscriptions.
  std::optional<std::int64_t> securityID;
  std::optional<std::string> segment;
  std::optional<std::string> symbolName;
  /// Exact: 0.05 is five hundredths.
  std::optional<foundation::Decimal> tickSize;
  std::optional<std::vector<Sibling>> siblings;
  /// A derivative's expiry, display text as sent.
  std::optional<std::string> expiryDisplayDate;
  std::optional<std::int64_t> lotSize;
  // ETF figures.
  std::optional<double> latestNav;
  std::optional<double> latestAum;
  std::optional<double> expenseRatio;
  std::optional<double> trackingError;
  std::optional<std::string> benchmarkName;
  std::optional<std::string> sebiCategoryName;
  std::optional<std::string> subcategory;

private:
  /// The instrument code as sent.
  std::optional<std::string> instrument_;
};

struct CompanyDetailResponseModel {
  CompanyDetailResponseModel() = default;
  explicit CompanyDetailResponseModel(std::optional<std::vector<CompanyDetailResult>> results)
      : results(std::move(results)) {}
  static CompanyDetailResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// The listings of the requested id; the company page takes the first.
  std::optional<std::vector<CompanyDetailResult>> results;
};

} // namespace vevirir
