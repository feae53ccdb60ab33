// Decodes arbitrary bytes as an order-like record (nested arrays, maps, optional fields, raw-value enums), as a
// generic JSON value, and re-encodes what decoded. Any crash, sanitizer report or escaped exception is a bug, and
// so is a record that reads nothing of the document decoding where another JSON parser refuses it, or failing
// where that parser accepts it.
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"
#include "platform/foundation/JSONValue.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace foundation;

namespace {

enum class Side { buy, sell };
std::optional<Side> sideFromRaw(const std::string& raw) {
  if (raw == "B")
    return Side::buy;
  if (raw == "S")
    return Side::sell;
  return std::nullopt;
}

struct Fill {
  std::optional<double> price;
  std::optional<std::uint32_t> quantity;
  std::optional<std::string> time;
  static Fill decode(KeyedDecodingContainer& c) {
    Fill f;
    f.time = c.decodeIfPresent<std::string>("time");
    f.quantity = c.decodeIfPresent<std::uint32_t>("qty");
    f.price = c.decodeIfPresent<double>("price");
    return f;
  }
  void encode(KeyedEncodingContainer& c) const {
    c.encodeIfPresent("price", price);
    c.encodeIfPresent("qty", quantity);
    c.encodeIfPresent("time", time);
  }
};

struct Order {
  std::string orderNumber;
  std::optional<std::int64_t> quantity;
  std::optional<std::int16_t> legNo;
  std::optional<double> price;
  std::optional<bool> amo;
  std::optional<Side> side;
  std::optional<std::string> priceText;
  std::optional<std::vector<Fill>> fills;
  std::optional<std::vector<std::vector<std::optional<std::int32_t>>>> grid;
  std::optional<std::map<std::string, std::string>> tags;
  std::optional<JSONValue> extra;
  std::optional<Data> blob;
  bool hasMeta = false;

  static Order decode(KeyedDecodingContainer& c) {
    Order o;
    o.hasMeta = c.contains("meta");
    o.price = c.decodeIfPresent<double>("price");
    o.orderNumber = c.decode<std::string>("order_no");
    o.fills = c.decodeIfPresent<std::vector<Fill>>("fills");
    o.quantity = c.decodeIfPresent<std::int64_t>("quantity");
    o.side = c.decodeIfPresent<std::string>("txn_type", sideFromRaw);
    o.legNo = c.decodeIfPresent<std::int16_t>("leg_no");
    o.grid = c.decodeIfPresent<std::vector<std::vector<std::optional<std::int32_t>>>>("grid");
    o.amo = c.decodeIfPresent<bool>("amo");
    o.tags = c.decodeIfPresent<std::map<std::string, std::string>>("tags");
    o.extra = c.decodeIfPresent<JSONValue>("extra");
    o.blob = c.decodeIfPresent<Data>("blob");
    if (c.contains("price_text")) {
      struct Text {
        std::string text;
        static Text decode(SingleValueDecodingContainer& s) { return Text{s.decodeNumberText()}; }
      };
      if (auto t = c.decodeIfPresent<Text>("price_text"))
        o.priceText = t->text;
    }
    return o;
  }
  void encode(KeyedEncodingContainer& c) const {
    c.encode("order_no", orderNumber);
    c.encodeIfPresent("quantity", quantity);
    c.encodeIfPresent("leg_no", legNo);
    c.encodeIfPresent("price", price);
    c.encodeIfPresent("amo", amo);
    c.encodeIfPresent("fills", fills);
    c.encodeIfPresent("grid", grid);
    c.encodeIfPresent("tags", tags);
    c.encodeIfPresent("extra", extra);
    c.encodeIfPresent("blob", blob);
  }
};

// Reads nothing: whether it decodes depends on the document's syntax alone.
struct Nothing {
  static Nothing decode(SingleValueDecodingContainer&) { return {}; }
};

// Whether `text` is JSON as nlohmann's parser sees it; nothing where it cannot tell: it refuses a number beyond
// the double range (valid JSON) and stops there, and it skips a byte order mark that the decoder does not.
std::optional<bool> otherParserAccepts(std::string_view text) {
  struct Sax : nlohmann::json_sax<nlohmann::json> {
    int errorId = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
      errorId = e.id;
      return false;
    }
  };
  if (text.starts_with("\xEF\xBB\xBF")) {
    return std::nullopt;
  }
  if (text.find('\0') != std::string_view::npos) {
    return false; // never JSON (inside a string it must be escaped); nlohmann's parser reads it as the end
  }
  Sax sax;
  const bool accepted = nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
  constexpr int kNumberOverflow = 406;
  if (sax.errorId == kNumberOverflow) {
    return std::nullopt;
  }
  return accepted;
}

struct Reply {
  std::optional<std::string> status;
  std::vector<Order> data;
  static Reply decode(KeyedDecodingContainer& c) {
    Reply r;
    r.status = c.decodeIfPresent<std::string>("status");
    r.data = c.decode<std::vector<Order>>("data");
    return r;
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  if (const auto accepted = otherParserAccepts(text)) {
    if (JSONDecoder::decode<Nothing>(text).has_value() != *accepted) {
      std::abort();
    }
  }
  if (auto reply = JSONDecoder::decode<Reply>(text)) {
    for (const auto& order : reply->data) {
      auto body = JSONEncoder::encode(order);
      if (body) {
        // What we write must read back.
        auto again = JSONDecoder::decode<Order>(*body);
        if (!again || again->orderNumber != order.orderNumber) {
          std::abort();
        }
      }
    }
  }
  (void)JSONDecoder::decode<Order>(text);
  if (auto value = JSONValue::parse(text)) {
    if (auto out = value->serialized()) {
      auto back = JSONValue::parse(*out);
      if (!back) {
        std::abort();
      }
    }
  }
  return 0;
}
