// The sandbox's order book and a small matcher: market orders fill at the last price, limit orders when the
// price crosses them, stop-loss orders trigger when the price reaches the trigger. Buying blocks funds; an order
// the funds cannot cover is rejected with the order-management code for low funds. Every change of an order is
// told to the order-event observers (the order-update feed pushes them as records).
#pragma once

#include "sandbox/Fixtures.h"
#include "sandbox/orders/PriceSource.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

/// One order as the order book shows it. Texts use the API's codes: side "B"/"S", product "B", "V", "C", "I",
/// "M", order type "MKT", "LMT", "SL", "SLM", status "Pending", "O-Pending", "Traded", ...
struct SandboxOrder {
  std::string orderNo;
  std::string exchange;
  std::string segment;
  std::int64_t securityId = 0;
  std::string symbol;
  std::string txnType;
  std::string product;
  std::string orderType;
  std::string validity;
  std::int64_t quantity = 0;
  std::int64_t remainingQuantity = 0;
  std::int64_t tradedQuantity = 0;
  double price = 0;
  double triggerPrice = 0;
  double avgTradedPrice = 0;
  double blockedMargin = 0;
  std::string status;
  bool afterMarket = false;
  bool triggered = false;
  std::int64_t serialNo = 1;
  std::int64_t groupId = 0;
  std::string marketType = "NL";
  std::string legNo;
  std::string algoOrderNo;
  std::string exchangeOrderNo;
  std::string reasonDescription;
  std::string orderTime;
  std::string lastUpdatedTime;
  int lotSize = 1;
  double tickSize = 0.05;
};

struct SandboxTrade {
  std::string orderNo;
  std::string tradeNo;
  std::string exchangeOrderNo;
  std::string orderTime;
  std::string tradeTime;
  std::int64_t quantity = 0;
  double price = 0;
};

/// The terms of a new or changed order, as read from a request body.
struct OrderTerms {
  std::string txnType;
  std::string exchange;
  std::string segment;
  std::string product;
  std::int64_t securityId = 0;
  std::int64_t quantity = 0;
  std::string validity = "DAY";
  std::string orderType;
  double price = 0;
  std::optional<double> triggerPrice;
  bool afterMarket = false;
};

struct OrderOutcome {
  bool accepted = false;
  std::string orderNo;
  /// "E0001" for a refusal for lack of funds.
  std::optional<std::string> omsErrorCode;
  std::string message;
};

class OrderMatcher {
public:
  static constexpr const char* lowFundsErrorCode = "E0001";
  /// Intraday, overnight, bracket and cover orders block this share of their value; delivery buys all of it.
  static constexpr double leveragedMarginShare = 0.2;

  using OrderEventObserver = std::function<void(const SandboxOrder&)>;
  using TimeSource = std::function<std::string()>;

  /// `now` writes times as "YYYY-MM-DD HH:MM:SS" (the system clock when empty).
  OrderMatcher(const Fixtures& fixtures, std::shared_ptr<PriceSource> prices, TimeSource now = {});
  OrderMatcher(const OrderMatcher&) = delete;
  OrderMatcher& operator=(const OrderMatcher&) = delete;

  /// Validated terms only (known scrip and codes, positive quantity; the routes check them).
  OrderOutcome place(const OrderTerms& terms);
  /// New terms of an open order; its side, scrip and product stay.
  OrderOutcome modify(const std::string& orderNo, const OrderTerms& terms);
  OrderOutcome cancel(const std::string& orderNo);
  /// An open order is cancelled; a filled one is closed with an opposite market order.
  OrderOutcome exit(const std::string& orderNo);

  std::vector<SandboxOrder> orders() const;
  std::optional<SandboxOrder> order(const std::string& orderNo) const;
  std::vector<SandboxTrade> trades(const std::string& orderNo) const;
  /// Earlier days' orders, newest first, and the trades of one of them.
  const std::vector<SandboxOrder>& pastOrders() const { return past_; }
  std::vector<SandboxTrade> pastTrades(const std::string& orderNo) const;

  double availableBalance() const;
  void setAvailableBalance(double balance);
  /// What the order would block: its value (at the last price for market orders) times its product's share.
  std::optional<double> requiredMargin(const OrderTerms& terms) const;
  std::optional<double> lastPrice(const ScripKey& key) const { return prices_->lastPrice(key); }
  const Scrip* scrip(const std::string& exchange, std::int64_t securityId) const;

  /// Every change of every order, in the order they happened; called outside the book's lock.
  void addObserver(OrderEventObserver observer);

  /// The market state the status endpoint reports for every market: 0 pre-open, 1 open, 2 closed, 3 post-close.
  void setMarketStatus(int status) { marketStatus_ = status; }
  int marketStatus() const { return marketStatus_; }

private:
  struct State;

  const Fixtures& fixtures_;
  std::shared_ptr<PriceSource> prices_;
  TimeSource now_;
  std::vector<SandboxOrder> past_;
  std::vector<SandboxTrade> pastTrades_;
  std::shared_ptr<State> state_;
  std::atomic<int> marketStatus_{1};
};

} // namespace sandbox
