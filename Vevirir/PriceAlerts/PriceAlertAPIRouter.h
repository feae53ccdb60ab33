// Price alerts: create, modify and delete one alert, and list the user's alerts per scrip. The alerts of one
// scrip are read with `CompanyPageAPIRouter::priceAlert`.
//
// Replies, as the callers decode them inside `APIClientResponseModel`: create, modify and delete
// `std::vector<std::int64_t>`; the list `PriceAlertAggrigatedList`.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <string>
#include <variant>

namespace vevirir {

class PriceAlertAPIRouter final : public networking::APIRequestable {
public:
  /// `id`: the scrip's zml id in decimal; prices as two-decimal text ("1520.50").
  struct Create {
    std::string id;
    std::string targetPrice;
    std::string ltp;
  };
  /// `docId`: the alert's id (`CompanyPriceAlertResult::id`).
  struct Modify {
    std::string id;
    std::string docId;
    std::string targetPrice;
    std::string ltp;
  };
  struct Delete {
    std::string docId;
  };
  struct GetAggrigated {};
  using Case = std::variant<Create, Modify, Delete, GetAggrigated>;

  explicit PriceAlertAPIRouter(Case value) : value_(std::move(value)) {}
  static PriceAlertAPIRouter create(std::string id, std::string targetPrice, std::string ltp) {
    return PriceAlertAPIRouter(Create{std::move(id), std::move(targetPrice), std::move(ltp)});
  }
  static PriceAlertAPIRouter modify(std::string id, std::string docId, std::string targetPrice, std::string ltp) {
    return PriceAlertAPIRouter(Modify{std::move(id), std::move(docId), std::move(targetPrice), std::move(ltp)});
  }
  // `delete` is a C++ keyword.
  static PriceAlertAPIRouter delete_(std::string docId) { return PriceAlertAPIRouter(Delete{std::move(docId)}); }
  static PriceAlertAPIRouter getAggrigated() { return PriceAlertAPIRouter(GetAggrigated{}); }

  const Case& value() const { return value_; }

  /// Create and modify share one path; they differ only in "doc_id".
  std::string endpoint() const override;
  /// Parameters in the query: "id", "tp", "ltp" (and "doc_id" to modify), every key even when empty; delete
  /// "doc_id" alone; the list nothing. No case sends a body.
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override;
  /// The primary host of the client's environment (staging for pre-production), read on every call.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
