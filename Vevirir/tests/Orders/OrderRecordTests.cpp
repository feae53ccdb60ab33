#include "Vevirir/Orders/Order.h"
#include "Vevirir/tests/Orders/OrderRecordWriter.h"
#include "platform/foundation/Data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace vevirir;
using vevirir::test_support::OrderRecordWriter;

namespace {

std::optional<Order> decode(const OrderRecordWriter& w) {
  return Order::fromData(w.data());
}

} // namespace

TEST(OrderRecord, DecodesEveryFieldOfAnOptionOrder) {
  const auto order = decode(test_support::sampleOptionOrderRecord());
  ASSERT_TRUE(order);
  EXPECT_EQ(order->algoOrderNumber, "5.0");
  EXPECT_EQ(order->avgTradedPrice, 101.45);
  EXPECT_EQ(order->displayOrderType, "Limit");
  EXPECT_EQ(order->displayProduct, "Intraday");
  EXPECT_EQ(order->displayStatus, "Part-Traded");
  EXPECT_EQ(order->displayValidity, "DAY");
  EXPECT_EQ(order->exchange, "NSE");
  EXPECT_EQ(order->exchangeOrderID, "1100000012345678");
  EXPECT_EQ(order->exchangeTimeStamp, "2024-03-15 09:15:02");
  EXPECT_EQ(order->expiryDate, "2024-03-28");
  EXPECT_EQ(order->groupId, 7);
  EXPECT_EQ(order->lastUpdatedTime, "2024-03-15 09:15:05");
  EXPECT_EQ(order->legNo, "2");
  EXPECT_EQ(order->lotSize, 50);
  EXPECT_EQ(order->marketFlag, "N");
  EXPECT_EQ(order->marketType, "NL");
  EXPECT_EQ(order->optionType, OptionType::call);
  EXPECT_EQ(order->orderNumber, "112308123456");
  EXPECT_EQ(order->orderTimeStamp, "2024-03-15 09:15:05");
  EXPECT_EQ(order->orderType, OrderType::limit);
  EXPECT_EQ(order->product, Product::intraday);
  EXPECT_EQ(order->quantity, 70'000);
  EXPECT_EQ(order->reasonDescription, "Partly traded at the exchange");
  EXPECT_EQ(order->referenceLastTradedPrice, 101.6);
  EXPECT_EQ(order->remainingQuantity, 30'000);
  EXPECT_EQ(order->securityId, "43521");
  EXPECT_EQ(order->segment, "D");
  EXPECT_EQ(order->serialNumber, 3);
  EXPECT_EQ(order->stockName, "NIFTY 28 MAR 21500 CE");
  EXPECT_EQ(order->strikePrice, std::nullopt);
  EXPECT_EQ(order->tickSize, 0.05);
  EXPECT_EQ(order->tradedPrice, 101.5);
  EXPECT_EQ(order->tradedQuantity, 40'000);
  EXPECT_EQ(order->transactionType, TransactionType::buy);
  EXPECT_EQ(order->triggerPrice, 100.25);
  EXPECT_EQ(order->validity, "DAY");
  EXPECT_EQ(order->orderStatus, RMSOrderType::partTraded);
  EXPECT_EQ(order->instrument, "OPTIDX");
  EXPECT_EQ(order->instrumentType(), InstrumentType::indexOptions);
  EXPECT_EQ(order->equityOrderStatus(), OrderStatus::pending);
}

TEST(OrderRecord, DecodesAStockOrderWhoseNameFillsTheOptionSlot) {
  const auto order = decode(test_support::sampleStockOrderRecord());
  ASSERT_TRUE(order);
  EXPECT_EQ(order->exchange, "BSE");
  EXPECT_EQ(order->product, Product::delivery);
  EXPECT_EQ(order->displayProduct, "Delivery");
  EXPECT_EQ(order->transactionType, TransactionType::sell);
  EXPECT_EQ(order->orderType, OrderType::market);
  EXPECT_EQ(order->displayOrderType, "Market");
  EXPECT_EQ(order->orderStatus, RMSOrderType::traded);
  EXPECT_EQ(order->optionType, std::nullopt);
  EXPECT_EQ(order->stockName, "RELIANCE INDUSTRIES");
  EXPECT_EQ(order->instrumentType(), InstrumentType::stock);
  EXPECT_EQ(order->tradedPrice, 2950.75);
}

// Four-byte integer slots are read whole: the low two bytes of 70,000 alone would be 4,464.
TEST(OrderRecord, FourByteSlotsKeepValuesAboveSixteenBits) {
  struct Case {
    std::size_t offset;
    std::uint32_t value;
    std::optional<std::int64_t> Order::*field;
  };
  const Case cases[] = {
      {140, 70'000, &Order::remainingQuantity}, {144, 70'000, &Order::quantity},
      {144, 65'535, &Order::quantity},          {144, 65'536, &Order::quantity},
      {144, 4'294'967'295u, &Order::quantity},  {148, 123'456, &Order::tradedQuantity},
      {648, 100'000, &Order::groupId},          {712, 75'000, &Order::lotSize},
  };
  for (const auto& c : cases) {
    auto w = test_support::sampleOptionOrderRecord();
    w.u32(c.offset, c.value);
    const auto order = decode(w);
    ASSERT_TRUE(order) << c.offset;
    EXPECT_EQ((*order).*(c.field), static_cast<std::int64_t>(c.value)) << c.offset;
  }
}

TEST(OrderRecord, TwoByteSlotsReadSixteenBits) {
  auto w = test_support::sampleOptionOrderRecord();
  w.u16(168, 65'535).u16(588, 65'535).byte(170, 0xFF).byte(590, 0xFF);
  const auto order = decode(w);
  ASSERT_TRUE(order);
  EXPECT_EQ(order->serialNumber, 65'535);
  EXPECT_EQ(order->legNo, "65535");
}

TEST(OrderRecord, EveryLengthBelowTheRecordSizeGivesNoOrder) {
  const auto full = test_support::sampleOptionOrderRecord().bytes;
  for (std::size_t size = 0; size < Order::recordSize; ++size) {
    const foundation::Data data(std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<long>(size)));
    EXPECT_FALSE(Order::fromData(data)) << size;
  }
  EXPECT_TRUE(Order::fromData(foundation::Data(full)));
}

TEST(OrderRecord, BytesAfterTheRecordAreIgnored) {
  auto longer = test_support::sampleOptionOrderRecord().bytes;
  longer.resize(2000, 0xFF);
  const auto fromLonger = Order::fromData(foundation::Data(longer));
  const auto fromRecord = decode(test_support::sampleOptionOrderRecord());
  ASSERT_TRUE(fromLonger);
  EXPECT_EQ(*fromLonger, *fromRecord);
}

TEST(OrderRecord, AllNulRecordGivesEmptyTextsZerosAndMissingVocabularies) {
  const auto order = decode(OrderRecordWriter());
  ASSERT_TRUE(order);
  for (auto field :
       {&Order::exchange, &Order::segment, &Order::securityId, &Order::exchangeOrderID, &Order::orderNumber,
        &Order::validity, &Order::displayValidity, &Order::marketFlag, &Order::exchangeTimeStamp,
        &Order::lastUpdatedTime, &Order::orderTimeStamp, &Order::marketType, &Order::reasonDescription,
        &Order::displayStatus, &Order::expiryDate, &Order::stockName, &Order::instrument}) {
    EXPECT_EQ((*order).*field, "");
  }
  for (auto field : {&Order::remainingQuantity, &Order::quantity, &Order::tradedQuantity, &Order::serialNumber,
                     &Order::groupId, &Order::lotSize}) {
    EXPECT_EQ((*order).*field, 0);
  }
  for (auto field : {&Order::tradedPrice, &Order::triggerPrice, &Order::avgTradedPrice,
                     &Order::referenceLastTradedPrice, &Order::tickSize}) {
    EXPECT_EQ((*order).*field, 0.0);
  }
  EXPECT_EQ(order->product, std::nullopt);
  EXPECT_EQ(order->transactionType, std::nullopt);
  EXPECT_EQ(order->orderType, std::nullopt);
  EXPECT_EQ(order->displayOrderType, std::nullopt);
  EXPECT_EQ(order->optionType, std::nullopt);
  EXPECT_EQ(order->orderStatus, std::nullopt);
  EXPECT_EQ(order->strikePrice, std::nullopt);
  EXPECT_EQ(order->displayProduct, "Delivery");
  EXPECT_EQ(order->legNo, "0");
  EXPECT_EQ(order->algoOrderNumber, "0.0");
}

TEST(OrderRecord, NonUtf8InAnyTextSlotGivesNoOrder) {
  const std::size_t textSlots[] = {4,   10,  12,  54,  84,  114, 115, 116, 126, 206, 219, 239,
                                   283, 287, 586, 677, 697, 748, 768, 770, 809, 851, 900};
  for (const std::size_t offset : textSlots) {
    auto w = test_support::sampleOptionOrderRecord();
    w.byte(offset, 0xFF);
    EXPECT_FALSE(decode(w)) << offset;
  }
}

TEST(OrderRecord, BytesOutsideTheReadSlotsNeverFailTheRecord) {
  const std::size_t unread[] = {0,   3,   11,  24,  53,  131, 139, 170, 179, 196, 205, 207, 218,
                                259, 282, 587, 590, 647, 652, 676, 716, 747, 810, 850, 901, 903};
  const auto reference = decode(test_support::sampleOptionOrderRecord());
  for (const std::size_t offset : unread) {
    auto w = test_support::sampleOptionOrderRecord();
    w.byte(offset, 0xFF);
    const auto order = decode(w);
    ASSERT_TRUE(order) << offset;
    EXPECT_EQ(*order, *reference) << offset;
  }
}

TEST(OrderRecord, TextSlotsLoseNulFillAtBothEndsOnly) {
  struct Case {
    std::vector<std::uint8_t> slot;
    std::string expected;
  };
  const Case cases[] = {
      {{'N', 'S', 'E', 0, 0, 0}, "NSE"},      {{0, 0, 'N', 'S', 'E', 0}, "NSE"},
      {{'N', 'S', 'E', ' ', 0, 0}, "NSE "},   {{'N', 0, 'E', 0, 0, 0}, std::string("N\0E", 3)},
      {{0xC3, 0xA9, 0, 0, 0, 0}, "\xC3\xA9"},
  };
  for (const auto& c : cases) {
    auto w = test_support::sampleOptionOrderRecord();
    for (std::size_t i = 0; i < c.slot.size(); ++i) {
      w.byte(4 + i, c.slot[i]);
    }
    const auto order = decode(w);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->exchange, c.expected);
  }
  // A character cut at the end of its slot is not UTF-8.
  auto cut = test_support::sampleOptionOrderRecord();
  cut.text(4, 6, "NSEAB").byte(9, 0xC3);
  EXPECT_FALSE(decode(cut));
}

TEST(OrderRecord, VocabularySlots) {
  struct Case {
    const char* status;
    const char* orderType;
    const char* product;
    const char* side;
    std::optional<RMSOrderType> orderStatus;
    std::optional<OrderType> type;
    std::optional<std::string> displayOrderType;
    std::optional<Product> expectedProduct;
    std::optional<TransactionType> transactionType;
  };
  const Case cases[] = {
      {"Traded", "LMT", "I", "B", RMSOrderType::traded, OrderType::limit, "Limit", Product::intraday,
       TransactionType::buy},
      {"O-Pending", "SL", "M", "S", RMSOrderType::pendingAmo, OrderType::stopLoss, "Stop Loss Limit",
       Product::overnight, TransactionType::sell},
      {"Settled", "LIMIT", "b", "s", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"traded", "SLM", "V", "X", std::nullopt, OrderType::stopLossMarket, "Stop Loss Market", Product::cover,
       std::nullopt},
  };
  for (const auto& c : cases) {
    auto w = test_support::sampleOptionOrderRecord();
    w.text(697, 15, c.status).text(116, 10, c.orderType).text(114, 1, c.product).text(115, 1, c.side);
    const auto order = decode(w);
    ASSERT_TRUE(order) << c.status;
    EXPECT_EQ(order->displayStatus, c.status);
    EXPECT_EQ(order->orderStatus, c.orderStatus) << c.status;
    EXPECT_EQ(order->orderType, c.type) << c.orderType;
    EXPECT_EQ(order->displayOrderType, c.displayOrderType) << c.orderType;
    EXPECT_EQ(order->product, c.expectedProduct) << c.product;
    EXPECT_EQ(order->transactionType, c.transactionType) << c.side;
  }
}

TEST(OrderRecord, DisplayProductComesFromTheProductName) {
  const std::pair<const char*, const char*> cases[] = {
      {"CNC", "Delivery"},     {"intraday", "Intraday"}, {"BO", "Bracket Order"}, {"co", "Cover Order"},
      {"MARGIN", "Overnight"}, {"", "Delivery"},         {"futures", "Delivery"},
  };
  for (const auto& [name, expected] : cases) {
    auto w = test_support::sampleOptionOrderRecord();
    w.text(677, 20, name);
    const auto order = decode(w);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->displayProduct, expected) << name;
  }
}

TEST(OrderRecord, OptionTypeSlotOverlapsTheScripName) {
  auto put = test_support::sampleOptionOrderRecord();
  put.text(768, 2, "PE");
  EXPECT_EQ(decode(put)->optionType, OptionType::put);

  // A name that starts at 770 lands in both fields.
  auto overlap = test_support::sampleOptionOrderRecord();
  overlap.text(770, 40, "X");
  const auto order = decode(overlap);
  ASSERT_TRUE(order);
  EXPECT_EQ(order->optionType, std::nullopt);
  EXPECT_EQ(order->stockName, "X");
}

TEST(OrderRecord, AlgoOrderNumberIsTheShortestTextOfTheDouble) {
  const std::pair<double, const char*> cases[] = {
      {5, "5.0"},         {123456789, "123456789.0"},    {0.5, "0.5"},        {-2.25, "-2.25"}, {0.0001, "0.0001"},
      {0.00001, "1e-05"}, {1e16, "10000000000000000.0"}, {1.5e20, "1.5e+20"}, {0.1, "0.1"},
  };
  for (const auto& [value, text] : cases) {
    auto w = test_support::sampleOptionOrderRecord();
    w.f64(188, value);
    EXPECT_EQ(decode(w)->algoOrderNumber, text) << value;
  }
}

TEST(OrderRecord, RandomBytes) {
  std::mt19937 random(20240315);
  std::uniform_int_distribution<int> byteValue(0, 255);
  std::uniform_int_distribution<std::size_t> length(0, 1200);
  for (int round = 0; round < 2000; ++round) {
    const bool ascii = round % 2 == 0;
    std::vector<std::uint8_t> bytes(length(random));
    for (auto& b : bytes) {
      b = static_cast<std::uint8_t>(ascii ? byteValue(random) % 128 : byteValue(random));
    }
    const auto order = Order::fromData(foundation::Data(bytes));
    if (bytes.size() < Order::recordSize) {
      EXPECT_FALSE(order) << bytes.size();
    } else if (ascii) {
      // Any ASCII is text, so every full-length record decodes, and only its first 920 bytes count.
      ASSERT_TRUE(order);
      bytes.resize(Order::recordSize);
      EXPECT_EQ(*order, *Order::fromData(foundation::Data(bytes)));
    }
  }
}
