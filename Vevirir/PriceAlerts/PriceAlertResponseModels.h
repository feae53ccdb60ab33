// The user's price alerts: aggregated per scrip, and the alerts of one scrip. Every field may be absent; a value
// of the wrong JSON type fails the whole reply.
#pragma once

#include "Vevirir/Common/InstrumentType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

/// One scrip on which the user has alerts.
struct PriceAlertAggrigated {
  static PriceAlertAggrigated decode(foundation::KeyedDecodingContainer& c);

  /// The code parsed on every read (any letter case); an absent or unknown code gives nothing.
  std::optional<InstrumentType> instrumentType() const;

  std::optional<std::string> name;
  /// The scrip's zml id in decimal; the list fetches the scrip's alerts with it.
  std::optional<std::string> id;
  std::optional<std::string> exchange;
  /// The instrument code as sent.
  std::optional<std::string> instrument;
  /// How many alerts the user has on the scrip.
  std::optional<std::int64_t> count;
  /// The exchange's security id, the key of live prices.
  std::optional<std::int64_t> securityID;
  std::optional<std::string> segment;
};

struct PriceAlertAggrigatedList {
  PriceAlertAggrigatedList() = default;
  explicit PriceAlertAggrigatedList(std::optional<std::vector<PriceAlertAggrigated>> results)
      : results(std::move(results)) {}
  static PriceAlertAggrigatedList decode(foundation::KeyedDecodingContainer& c);

  /// In the server's order; absent or null gives no list.
  std::optional<std::vector<PriceAlertAggrigated>> results;
};

/// One alert of a scrip.
struct CompanyPriceAlertResult {
  CompanyPriceAlertResult() = default;
  CompanyPriceAlertResult(std::optional<std::string> id, std::optional<std::string> stockID,
                          std::optional<std::string> name, std::optional<double> triggerPrice,
                          std::optional<double> ltp, std::optional<std::string> sign, std::optional<bool> alertEnabled)
      : id(std::move(id)), stockID(std::move(stockID)), name(std::move(name)), triggerPrice(triggerPrice), ltp(ltp),
        sign(std::move(sign)), alertEnabled(alertEnabled) {}
  static CompanyPriceAlertResult decode(foundation::KeyedDecodingContainer& c);

  /// The alert's id: what modify and delete send as "doc_id".
  std::optional<std::string> id;
  /// The watched scrip's zml id in decimal.
  std::optional<std::string> stockID;
  std::optional<std::string> name;
  /// Rupees.
  std::optional<double> triggerPrice;
  /// The last traded price recorded with the alert, in rupees.
  std::optional<double> ltp;
  std::optional<std::string> sign;
  /// Absent is neither on nor off.
  std::optional<bool> alertEnabled;
};

struct CompanyPriceAlertResponseModel {
  CompanyPriceAlertResponseModel() = default;
  explicit CompanyPriceAlertResponseModel(std::optional<std::vector<CompanyPriceAlertResult>> results)
      : results(std::move(results)) {}
  static CompanyPriceAlertResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// In the server's order; absent or null gives no list.
  std::optional<std::vector<CompanyPriceAlertResult>> results;
};

} // namespace vevirir
