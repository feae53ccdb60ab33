#include "sandbox/orders/OrderMatcher.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace sandbox {

namespace {

bool isOpen(const std::string& status) {
  return status == "Pending" || status == "O-Pending" || status == "Modified" || status == "O-Modified" ||
         status == "Triggered" || status == "Part-Traded" || status == "Transit";
}

bool isStopLoss(const std::string& orderType) {
  return orderType == "SL" || orderType == "SLM";
}

bool isMarket(const std::string& orderType) {
  return orderType == "MKT" || orderType == "SLM";
}

std::string systemTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

double roundedToPaise(double amount) {
  return std::round(amount * 100) / 100;
}

} // namespace

struct OrderMatcher::State {
  const Fixtures* fixtures = nullptr;
  std::shared_ptr<PriceSource> prices;
  TimeSource now;

  // Held while a change is made and told, so observers hear changes in the order they happened.
  std::recursive_mutex notifyMutex;
  mutable std::mutex mutex;
  std::vector<SandboxOrder> orders;
  std::vector<SandboxTrade> trades;
  std::vector<OrderEventObserver> observers;
  double balance = 0;
  std::int64_t nextOrder = 1;
  std::int64_t nextTrade = 1;

  SandboxOrder* find(const std::string& orderNo) {
    auto it = std::ranges::find(orders, orderNo, &SandboxOrder::orderNo);
    return it == orders.end() ? nullptr : &*it;
  }

  std::optional<double> marginFor(const OrderTerms& terms, const std::string& side) const {
    const auto last = prices->lastPrice({terms.exchange, terms.securityId});
    if (!last) {
      return std::nullopt;
    }
    const double unitPrice = isMarket(terms.orderType) ? *last : terms.price;
    const double value = unitPrice * static_cast<double>(terms.quantity);
    if (terms.product == "C") {
      // Delivery sales are paid for by the holdings sold.
      return side == "B" ? roundedToPaise(value) : 0.0;
    }
    return roundedToPaise(value * leveragedMarginShare);
  }

  void touch(SandboxOrder& order) { order.lastUpdatedTime = now(); }

  void fill(SandboxOrder& order, double lastPrice, std::vector<SandboxOrder>& events) {
    const std::int64_t quantity = order.remainingQuantity;
    order.avgTradedPrice = lastPrice;
    order.tradedQuantity += quantity;
    order.remainingQuantity = 0;
    order.status = "Traded";
    touch(order);
    trades.push_back(SandboxTrade{order.orderNo, std::to_string(50'000'000 + nextTrade++), order.exchangeOrderNo,
                                  order.orderTime, order.lastUpdatedTime, quantity, lastPrice});
    events.push_back(order);
  }

  void match(SandboxOrder& order, double lastPrice, std::vector<SandboxOrder>& events) {
    if (order.afterMarket || !isOpen(order.status)) {
      return;
    }
    const bool buy = order.txnType == "B";
    if (isStopLoss(order.orderType) && !order.triggered) {
      const bool reached = buy ? lastPrice >= order.triggerPrice : lastPrice <= order.triggerPrice;
      if (!reached) {
        return;
      }
      order.triggered = true;
      order.status = "Triggered";
      touch(order);
      events.push_back(order);
    }
    const bool crosses = isMarket(order.orderType) || (buy ? lastPrice <= order.price : lastPrice >= order.price);
    if (crosses) {
      fill(order, lastPrice, events);
    }
  }

  SandboxOrder newOrder(const OrderTerms& terms) {
    SandboxOrder order;
    const std::int64_t number = nextOrder++;
    order.orderNo = std::to_string(1'123'000'000'000 + number);
    order.exchangeOrderNo = std::to_string(1'100'000'000'000'000 + number);
    order.groupId = number;
    order.exchange = terms.exchange;
    order.segment = terms.segment;
    order.securityId = terms.securityId;
    if (const Scrip* scrip = fixtures->findScrip({terms.exchange, terms.securityId})) {
      order.symbol = scrip->symbol;
      order.lotSize = scrip->lotSize;
      order.tickSize = scrip->tickSize;
    }
    order.txnType = terms.txnType;
    order.product = terms.product;
    order.orderType = terms.orderType;
    order.validity = terms.validity;
    order.quantity = terms.quantity;
    order.remainingQuantity = terms.quantity;
    order.price = terms.price;
    order.triggerPrice = terms.triggerPrice.value_or(0);
    order.afterMarket = terms.afterMarket;
    if (terms.product == "B" || terms.product == "V") {
      order.legNo = "1";
    }
    if (terms.product == "B") {
      order.algoOrderNo = "ALGO-" + std::to_string(number);
    }
    order.orderTime = now();
    order.lastUpdatedTime = order.orderTime;
    return order;
  }

  void tell(const std::vector<SandboxOrder>& events) {
    std::vector<OrderEventObserver> listeners;
    {
      std::lock_guard lock(mutex);
      listeners = observers;
    }
    for (const auto& event : events) {
      for (const auto& observer : listeners) {
        observer(event);
      }
    }
  }
};

OrderMatcher::OrderMatcher(const Fixtures& fixtures, std::shared_ptr<PriceSource> prices, TimeSource now)
    : fixtures_(fixtures), prices_(std::move(prices)), now_(now ? std::move(now) : TimeSource(systemTime)),
      state_(std::make_shared<State>()) {
  state_->fixtures = &fixtures_;
  state_->prices = prices_;
  state_->now = now_;
  state_->balance = fixtures.funds.availableBalance;

  // Earlier days: a fixed history over the seed scrips, newest first.
  static constexpr const char* statuses[] = {"Traded", "Cancelled", "Traded", "Rejected", "Expired"};
  static constexpr const char* products[] = {"C", "I", "C", "M", "V"};
  const std::size_t count = fixtures.scrips.empty() ? 0 : 60;
  for (std::size_t i = 0; i < count; ++i) {
    const Scrip& scrip = fixtures.scrips[i % fixtures.scrips.size()];
    SandboxOrder order;
    order.orderNo = std::to_string(1'023'000'000'000 + static_cast<std::int64_t>(i));
    order.exchangeOrderNo = std::to_string(1'000'000'000'000'000 + static_cast<std::int64_t>(i));
    order.exchange = scrip.exchange;
    order.segment = "E";
    order.securityId = scrip.securityId;
    order.symbol = scrip.symbol;
    order.txnType = i % 3 == 0 ? "S" : "B";
    order.product = products[i % 5];
    order.orderType = i % 2 == 0 ? "LMT" : "MKT";
    order.validity = "DAY";
    order.quantity = static_cast<std::int64_t>(1 + i % 10);
    order.price = roundedToPaise(scrip.previousClose);
    order.status = statuses[i % 5];
    order.groupId = static_cast<std::int64_t>(i + 1);
    if (order.product == "V") {
      order.legNo = "1";
    }
    char time[32];
    std::snprintf(time, sizeof time, "2024-03-%02d %02zu:%02zu:00", static_cast<int>(28 - i / 3), 9 + i % 6, i % 60);
    order.orderTime = time;
    order.lastUpdatedTime = time;
    if (order.status == "Traded") {
      order.tradedQuantity = order.quantity;
      order.avgTradedPrice = order.price;
      pastTrades_.push_back(SandboxTrade{order.orderNo, std::to_string(40'000'000 + static_cast<std::int64_t>(i)),
                                         order.exchangeOrderNo, order.orderTime, order.orderTime, order.quantity,
                                         order.price});
    } else {
      order.remainingQuantity = order.quantity;
      if (order.status == "Rejected") {
        order.reasonDescription = "Insufficient funds";
      }
    }
    past_.push_back(std::move(order));
  }

  std::weak_ptr<State> weak = state_;
  prices_->addPriceListener([weak](const ScripKey& key, double lastPrice) {
    auto state = weak.lock();
    if (!state) {
      return;
    }
    std::lock_guard notify(state->notifyMutex);
    std::vector<SandboxOrder> events;
    {
      std::lock_guard lock(state->mutex);
      for (auto& order : state->orders) {
        if (order.exchange == key.exchange && order.securityId == key.securityId) {
          state->match(order, lastPrice, events);
        }
      }
    }
    state->tell(events);
  });
}

OrderOutcome OrderMatcher::place(const OrderTerms& terms) {
  std::lock_guard notify(state_->notifyMutex);
  std::vector<SandboxOrder> events;
  OrderOutcome outcome;
  {
    std::lock_guard lock(state_->mutex);
    const auto last = prices_->lastPrice({terms.exchange, terms.securityId});
    const auto required = state_->marginFor(terms, terms.txnType);
    if (!last || !required) {
      outcome.message = "Unknown security";
      return outcome;
    }
    SandboxOrder order = state_->newOrder(terms);
    outcome.orderNo = order.orderNo;
    if (*required > state_->balance) {
      order.status = "Rejected";
      order.reasonDescription = "Insufficient funds";
      state_->orders.push_back(order);
      events.push_back(order);
      outcome.omsErrorCode = lowFundsErrorCode;
      outcome.message = "Insufficient funds to place the order";
    } else {
      state_->balance -= *required;
      order.blockedMargin = *required;
      order.status = terms.afterMarket ? "O-Pending" : "Pending";
      state_->orders.push_back(order);
      events.push_back(order);
      state_->match(state_->orders.back(), *last, events);
      outcome.accepted = true;
      outcome.message = "Order placed successfully";
    }
  }
  state_->tell(events);
  return outcome;
}

OrderOutcome OrderMatcher::modify(const std::string& orderNo, const OrderTerms& terms) {
  std::lock_guard notify(state_->notifyMutex);
  std::vector<SandboxOrder> events;
  OrderOutcome outcome;
  outcome.orderNo = orderNo;
  {
    std::lock_guard lock(state_->mutex);
    SandboxOrder* order = state_->find(orderNo);
    if (!order || !isOpen(order->status)) {
      outcome.message = order ? "The order is no longer open" : "No such order";
      return outcome;
    }
    if (terms.quantity <= order->tradedQuantity) {
      outcome.message = "The quantity is below the traded quantity";
      return outcome;
    }
    OrderTerms changed = terms;
    changed.txnType = order->txnType;
    changed.exchange = order->exchange;
    changed.securityId = order->securityId;
    changed.product = order->product;
    const auto required = state_->marginFor(changed, changed.txnType);
    const double available = state_->balance + order->blockedMargin;
    if (!required || *required > available) {
      outcome.omsErrorCode = lowFundsErrorCode;
      outcome.message = "Insufficient funds to modify the order";
      return outcome;
    }
    state_->balance = available - *required;
    order->blockedMargin = *required;
    const double trigger = changed.triggerPrice.value_or(0);
    order->triggered = order->triggered && order->orderType == changed.orderType && order->triggerPrice == trigger;
    order->quantity = changed.quantity;
    order->remainingQuantity = changed.quantity - order->tradedQuantity;
    order->price = changed.price;
    order->triggerPrice = trigger;
    order->orderType = changed.orderType;
    order->validity = changed.validity;
    order->afterMarket = order->afterMarket || changed.afterMarket;
    order->status = order->afterMarket ? "O-Modified" : "Modified";
    order->serialNo += 1;
    state_->touch(*order);
    events.push_back(*order);
    if (const auto last = prices_->lastPrice({order->exchange, order->securityId})) {
      state_->match(*order, *last, events);
    }
    outcome.accepted = true;
    outcome.message = "Order modified successfully";
  }
  state_->tell(events);
  return outcome;
}

OrderOutcome OrderMatcher::cancel(const std::string& orderNo) {
  std::lock_guard notify(state_->notifyMutex);
  std::vector<SandboxOrder> events;
  OrderOutcome outcome;
  outcome.orderNo = orderNo;
  {
    std::lock_guard lock(state_->mutex);
    SandboxOrder* order = state_->find(orderNo);
    if (!order || !isOpen(order->status)) {
      outcome.message = order ? "The order is no longer open" : "No such order";
      return outcome;
    }
    state_->balance += order->blockedMargin;
    order->blockedMargin = 0;
    order->status = order->afterMarket ? "O-Cancelled" : "Cancelled";
    state_->touch(*order);
    events.push_back(*order);
    outcome.accepted = true;
    outcome.message = "Order cancelled successfully";
  }
  state_->tell(events);
  return outcome;
}

OrderOutcome OrderMatcher::exit(const std::string& orderNo) {
  std::optional<OrderTerms> closing;
  {
    std::lock_guard lock(state_->mutex);
    const SandboxOrder* order = state_->find(orderNo);
    if (!order) {
      return OrderOutcome{false, orderNo, std::nullopt, "No such order"};
    }
    if (order->status == "Traded") {
      closing = OrderTerms{order->txnType == "B" ? "S" : "B",
                           order->exchange,
                           order->segment,
                           order->product,
                           order->securityId,
                           order->tradedQuantity,
                           "DAY",
                           "MKT",
                           0,
                           std::nullopt,
                           false};
    } else if (!isOpen(order->status)) {
      return OrderOutcome{false, orderNo, std::nullopt, "The order cannot be exited"};
    }
  }
  if (!closing) {
    auto outcome = cancel(orderNo);
    if (outcome.accepted) {
      outcome.message = "Order exited successfully";
    }
    return outcome;
  }
  // Closing a filled position: the opposite side's margin is what the position already holds.
  std::lock_guard notify(state_->notifyMutex);
  std::vector<SandboxOrder> events;
  OrderOutcome outcome;
  {
    std::lock_guard lock(state_->mutex);
    const auto last = prices_->lastPrice({closing->exchange, closing->securityId});
    if (!last) {
      return OrderOutcome{false, orderNo, std::nullopt, "Unknown security"};
    }
    SandboxOrder order = state_->newOrder(*closing);
    order.status = "Pending";
    state_->orders.push_back(order);
    events.push_back(order);
    state_->match(state_->orders.back(), *last, events);
    outcome = OrderOutcome{true, order.orderNo, std::nullopt, "Order exited successfully"};
  }
  state_->tell(events);
  return outcome;
}

std::vector<SandboxOrder> OrderMatcher::orders() const {
  std::lock_guard lock(state_->mutex);
  return state_->orders;
}

std::optional<SandboxOrder> OrderMatcher::order(const std::string& orderNo) const {
  std::lock_guard lock(state_->mutex);
  if (const SandboxOrder* order = state_->find(orderNo)) {
    return *order;
  }
  return std::nullopt;
}

std::vector<SandboxTrade> OrderMatcher::trades(const std::string& orderNo) const {
  std::lock_guard lock(state_->mutex);
  std::vector<SandboxTrade> found;
  std::ranges::copy_if(state_->trades, std::back_inserter(found),
                       [&](const SandboxTrade& trade) { return trade.orderNo == orderNo; });
  return found;
}

std::vector<SandboxTrade> OrderMatcher::pastTrades(const std::string& orderNo) const {
  std::vector<SandboxTrade> found;
  std::ranges::copy_if(pastTrades_, std::back_inserter(found),
                       [&](const SandboxTrade& trade) { return trade.orderNo == orderNo; });
  return found;
}

double OrderMatcher::availableBalance() const {
  std::lock_guard lock(state_->mutex);
  return state_->balance;
}

void OrderMatcher::setAvailableBalance(double balance) {
  std::lock_guard lock(state_->mutex);
  state_->balance = balance;
}

std::optional<double> OrderMatcher::requiredMargin(const OrderTerms& terms) const {
  return state_->marginFor(terms, terms.txnType);
}

const Scrip* OrderMatcher::scrip(const std::string& exchange, std::int64_t securityId) const {
  return fixtures_.findScrip({exchange, securityId});
}

void OrderMatcher::addObserver(OrderEventObserver observer) {
  std::lock_guard lock(state_->mutex);
  state_->observers.push_back(std::move(observer));
}

} // namespace sandbox
