// Typed decoding of an order book reply against simdjson's own parse of the same bytes, in one run.
//
//   TypedDecode        JSONDecoder::decode<OrderBookReply> (every field read into a typed record)
//   RawOnDemandTouch   simdjson on-demand walk that reads every value (numbers as doubles, strings unescaped)
//   RawDomParse        simdjson DOM parse of the whole document
#include "platform/foundation/JSONDecoder.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace foundation;

namespace {

struct Margin {
  std::optional<double> span;
  std::optional<double> exposure;
  std::optional<std::string> currency;
  static Margin decode(KeyedDecodingContainer& c) {
    Margin m;
    m.span = c.decodeIfPresent<double>("span");
    m.exposure = c.decodeIfPresent<double>("exposure");
    m.currency = c.decodeIfPresent<std::string>("currency");
    return m;
  }
};

// Keys are read in a different order from the document's, as records do.
struct Order {
  std::optional<std::string> algoOrderNumber, displayOrderType, displayProduct, displayStatus, exchange,
      exchangeOrderID, exchangeTimeStamp, instrument, lastUpdatedTime, orderNumber, orderStatus, orderTimeStamp,
      orderType, product, reasonDescription, securityId, segment, stockName, transactionType, validity;
  std::optional<double> avgTradedPrice, tradedPrice, triggerPrice, tickSize;
  std::optional<std::int64_t> groupId, lotSize, quantity, remainingQuantity, serialNumber, tradedQuantity;
  std::optional<Margin> margin;

  static Order decode(KeyedDecodingContainer& c) {
    Order o;
    o.algoOrderNumber = c.decodeIfPresent<std::string>("algo_ord_no");
    o.avgTradedPrice = c.decodeIfPresent<double>("avg_traded_price");
    o.displayOrderType = c.decodeIfPresent<std::string>("display_order_type");
    o.displayProduct = c.decodeIfPresent<std::string>("display_product");
    o.displayStatus = c.decodeIfPresent<std::string>("display_status");
    o.exchange = c.decodeIfPresent<std::string>("exchange");
    o.exchangeOrderID = c.decodeIfPresent<std::string>("exch_order_no");
    o.exchangeTimeStamp = c.decodeIfPresent<std::string>("exch_order_time");
    o.groupId = c.decodeIfPresent<std::int64_t>("group_id");
    o.instrument = c.decodeIfPresent<std::string>("instrument");
    o.lastUpdatedTime = c.decodeIfPresent<std::string>("last_updated_time");
    o.lotSize = c.decodeIfPresent<std::int64_t>("lot_size");
    o.orderNumber = c.decodeIfPresent<std::string>("order_no");
    o.orderStatus = c.decodeIfPresent<std::string>("status");
    o.orderTimeStamp = c.decodeIfPresent<std::string>("order_date_time");
    o.orderType = c.decodeIfPresent<std::string>("order_type");
    o.product = c.decodeIfPresent<std::string>("product");
    o.quantity = c.decodeIfPresent<std::int64_t>("quantity");
    o.reasonDescription = c.decodeIfPresent<std::string>("reason_description");
    o.remainingQuantity = c.decodeIfPresent<std::int64_t>("remaining_quantity");
    o.securityId = c.decodeIfPresent<std::string>("security_id");
    o.segment = c.decodeIfPresent<std::string>("segment");
    o.serialNumber = c.decodeIfPresent<std::int64_t>("serial_no");
    o.stockName = c.decodeIfPresent<std::string>("display_name");
    o.tradedPrice = c.decodeIfPresent<double>("price");
    o.tradedQuantity = c.decodeIfPresent<std::int64_t>("traded_qty");
    o.transactionType = c.decodeIfPresent<std::string>("txn_type");
    o.triggerPrice = c.decodeIfPresent<double>("trigger_price");
    o.tickSize = c.decodeIfPresent<double>("tick_size");
    o.validity = c.decodeIfPresent<std::string>("validity");
    o.margin = c.decodeIfPresent<Margin>("margin");
    return o;
  }
};

struct OrderBookReply {
  std::optional<std::string> status;
  std::vector<Order> data;
  static OrderBookReply decode(KeyedDecodingContainer& c) {
    OrderBookReply r;
    r.status = c.decodeIfPresent<std::string>("status");
    r.data = c.decode<std::vector<Order>>("data");
    return r;
  }
};

// 2,000 orders shaped like the order book reply: ~30 members each, document order unlike the record's.
std::string makeDocument() {
  std::mt19937 rng(42);
  auto pick = [&](std::initializer_list<const char*> options) { return *(options.begin() + rng() % options.size()); };
  auto price = [&] {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 10.0 + (rng() % 500000) / 100.0);
    return std::string(buf);
  };
  std::string out = R"({"status":"success","remarks":"","data":[)";
  for (int i = 0; i < 2000; ++i) {
    if (i)
      out += ',';
    const auto qty = 1 + rng() % 5000;
    out += R"({"order_no":")" + std::to_string(1120240000000 + i) + R"(",)";
    out += R"("exchange":")" + std::string(pick({"NSE", "BSE"})) + R"(",)";
    out += R"("segment":"E","security_id":")" + std::to_string(1000 + rng() % 90000) + R"(",)";
    out += R"("display_name":")" +
           std::string(pick({"Reliance Industries", "HDFC Bank", "Infosys", "Tata Motors", "NIFTY 25 JUL 24500 CE"})) +
           R"(",)";
    out += R"("txn_type":")" + std::string(pick({"B", "S"})) + R"(","order_type":")" +
           std::string(pick({"LMT", "MKT", "SL", "SLM"})) + R"(",)";
    out += R"("product":")" + std::string(pick({"C", "I", "M"})) + R"(","display_product":")" +
           std::string(pick({"Delivery", "Intraday", "Margin"})) + R"(",)";
    out += R"("display_order_type":"Limit","validity":"DAY","display_validity":"Day",)";
    out += R"("quantity":)" + std::to_string(qty) + R"(,"remaining_quantity":)" + std::to_string(qty / 2) +
           R"(,"traded_qty":)" + std::to_string(qty - qty / 2) + ",";
    out += R"("price":)" + price() + R"(,"avg_traded_price":)" + price() + R"(,"trigger_price":0,"tick_size":0.05,)";
    out += R"("status":")" + std::string(pick({"Traded", "Pending", "Cancelled", "Rejected"})) +
           R"(","display_status":"Traded",)";
    out += R"("order_date_time":"2024-07-18 10:15:)" + std::to_string(10 + i % 50) +
           R"(","exch_order_time":"2024-07-18 10:15:12","last_updated_time":"2024-07-18 10:16:01",)";
    out += R"("exch_order_no":")" + std::to_string(1300000000000000 + i) + R"(","algo_ord_no":"0",)";
    out += R"("group_id":)" + std::to_string(rng() % 10) + R"(,"lot_size":1,"serial_no":)" + std::to_string(i) + ",";
    out += R"("instrument":"EQUITY","reason_description":"Order \"confirmed\" by exchange",)";
    out += R"("leg_no":"1","off_mkt_flag":"0","mkt_type":"NL","opt_type":"XX","expiry_date":null,)";
    out += R"("margin":{"span":)" + price() + R"(,"exposure":)" + price() + R"(,"currency":"INR"}})";
  }
  out += "]}";
  return out;
}

const std::string& document() {
  static const std::string doc = makeDocument();
  return doc;
}

void BM_TypedDecode(benchmark::State& state) {
  const std::string& doc = document();
  for (auto _ : state) {
    auto reply = JSONDecoder::decode<OrderBookReply>(doc);
    if (!reply || reply->data.size() != 2000) {
      state.SkipWithError("decode failed");
      break;
    }
    benchmark::DoNotOptimize(reply);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

namespace od = simdjson::ondemand;

simdjson::error_code touch(od::value v, double& sink) {
  od::json_type t;
  if (auto e = v.type().get(t))
    return e;
  switch (t) {
  case od::json_type::object: {
    od::object o;
    if (auto e = v.get_object().get(o))
      return e;
    for (auto field : o) {
      od::field f;
      if (auto e = std::move(field).get(f))
        return e;
      if (auto e = touch(f.value(), sink))
        return e;
    }
    return simdjson::SUCCESS;
  }
  case od::json_type::array: {
    od::array a;
    if (auto e = v.get_array().get(a))
      return e;
    for (auto element : a) {
      od::value child;
      if (auto e = std::move(element).get(child))
        return e;
      if (auto e = touch(child, sink))
        return e;
    }
    return simdjson::SUCCESS;
  }
  case od::json_type::number: {
    double d;
    if (auto e = v.get_double().get(d))
      return e;
    sink += d;
    return simdjson::SUCCESS;
  }
  case od::json_type::string: {
    std::string_view s;
    if (auto e = v.get_string().get(s))
      return e;
    sink += static_cast<double>(s.size());
    return simdjson::SUCCESS;
  }
  case od::json_type::boolean: {
    bool b;
    if (auto e = v.get_bool().get(b))
      return e;
    sink += b;
    return simdjson::SUCCESS;
  }
  case od::json_type::null: {
    bool isNull;
    return v.is_null().get(isNull);
  }
  }
  return simdjson::SUCCESS;
}

void BM_RawOnDemandTouch(benchmark::State& state) {
  const simdjson::padded_string doc(document());
  od::parser parser;
  for (auto _ : state) {
    double sink = 0;
    od::document d;
    od::value root;
    if (parser.iterate(doc).get(d) || d.get_value().get(root) || touch(root, sink)) {
      state.SkipWithError("parse failed");
      break;
    }
    benchmark::DoNotOptimize(sink);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

void BM_RawDomParse(benchmark::State& state) {
  const simdjson::padded_string doc(document());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(doc).get(root)) {
      state.SkipWithError("parse failed");
      break;
    }
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

} // namespace

BENCHMARK(BM_TypedDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawOnDemandTouch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawDomParse)->Unit(benchmark::kMicrosecond);

namespace {

// Prints the console table, then the typed decode's speed as a share of each raw parse of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        best_[run.run_name.function_name] = best_.count(run.run_name.function_name)
                                                ? std::min(best_[run.run_name.function_name], run.GetAdjustedRealTime())
                                                : run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto typed = best_.find("BM_TypedDecode");
    if (typed == best_.end()) {
      return;
    }
    std::printf("\nfastest run of each, %.2f MB document:\n", static_cast<double>(document().size()) / 1e6);
    for (const auto& [name, time] : best_) {
      std::printf("  %-22s %9.0f us %8.0f MB/s\n", name.c_str(), time, static_cast<double>(document().size()) / time);
    }
    for (const char* raw : {"BM_RawOnDemandTouch", "BM_RawDomParse"}) {
      if (const auto it = best_.find(raw); it != best_.end()) {
        std::printf("  typed decode speed / %s speed: %.0f%%\n", raw, 100.0 * it->second / typed->second);
      }
    }
  }

private:
  std::map<std::string, double> best_; // microseconds
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("document: %zu bytes, 2000 orders\n", document().size());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
