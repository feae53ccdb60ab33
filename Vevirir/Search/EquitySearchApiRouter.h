// Scrip search: suggestions for a text, recently viewed and popular scrips, a user event, and adding a scrip to
// a watchlist or removing it from one.
//
// Replies, as the callers decode them inside `APIClientResponseModel`: suggest, recent and popular
// `ScripSearchResponseModel`; the two watchlist calls `EmptyResponseModel`.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <cstdint>
#include <string>
#include <variant>

namespace vevirir {

class EquitySearchApiRouter final : public networking::APIRequestable {
public:
  /// `isAdvancedSearch` "true" or "false"; `scope` a search tag's code ("ALL", "E", "OPT", "FUT", "I").
  struct Suggest {
    std::string text;
    std::string isAdvancedSearch;
    std::string scope;
  };
  /// A plain PUT: the scrip id travels nowhere.
  struct UserEvent {
    std::string scripId;
  };
  /// The body the app passes is an `AddStockToWatchlistRequest`.
  struct AddStockTo {
    std::int64_t watchlistID = 0;
    networking::APIRequestBody requestBody;
  };
  /// `stockID`: the scrip's zml id (`StockResponse::id`), the key of the watchlist's rows.
  struct DeleteStockFrom {
    std::int64_t watchlistID = 0;
    std::string stockID;
  };
  struct Recent {};
  struct Popular {};
  using Case = std::variant<Suggest, UserEvent, AddStockTo, DeleteStockFrom, Recent, Popular>;

  explicit EquitySearchApiRouter(Case value) : value_(std::move(value)) {}
  static EquitySearchApiRouter suggest(std::string text, std::string isAdvancedSearch, std::string scope) {
    return EquitySearchApiRouter(Suggest{std::move(text), std::move(isAdvancedSearch), std::move(scope)});
  }
  static EquitySearchApiRouter userEvent(std::string scripId) {
    return EquitySearchApiRouter(UserEvent{std::move(scripId)});
  }
  static EquitySearchApiRouter addStockTo(std::int64_t watchlistID, networking::APIRequestBody requestBody) {
    return EquitySearchApiRouter(AddStockTo{watchlistID, std::move(requestBody)});
  }
  static EquitySearchApiRouter deleteStockFrom(std::int64_t watchlistID, std::string stockID) {
    return EquitySearchApiRouter(DeleteStockFrom{watchlistID, std::move(stockID)});
  }
  static EquitySearchApiRouter recent() { return EquitySearchApiRouter(Recent{}); }
  static EquitySearchApiRouter popular() { return EquitySearchApiRouter(Popular{}); }

  const Case& value() const { return value_; }

  /// The watchlist id in decimal, the scrip id as it is.
  std::string endpoint() const override;
  /// Suggest always sends "q", "is-advanced-user" and "search-scope", empty values included; the add call sends
  /// the caller's body unchanged; the rest send nothing.
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override;
  /// The primary host of the client's environment (staging for pre-production), read on every call.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
