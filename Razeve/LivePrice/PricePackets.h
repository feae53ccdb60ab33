// The small price packets: open-high-low-close (code 3), last price (code 30), previous close (code 32) and the
// 52-week high and low (code 36). Every field is a little-endian 32-bit float in rupees.
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "platform/foundation/Decimal.h"

namespace razeve {

/// Payload (16 bytes): 0 open, 4 close, 8 high, 12 low.
class OHLCHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 16;
  static std::optional<OHLCHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::ohlc; }
  std::string debugDescription() const override;

  foundation::Decimal openPrice() const;
  foundation::Decimal closePrice() const;
  foundation::Decimal highestPriceOfDay() const;
  foundation::Decimal lowestPriceOfDay() const;

private:
  float openingPrice_ = 0;
  float closingPrice_ = 0;
  float highestPriceOfTheDay_ = 0;
  float lowestPriceOfTheDay_ = 0;
};

/// Payload (4 bytes): 0 last traded price.
class PriceHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 4;
  static std::optional<PriceHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::price; }
  std::string debugDescription() const override;

  float lastTradePrice = 0;
};

/// Payload (8 bytes): 0 previous close, 4 open interest.
class PreviousCloseHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 8;
  static std::optional<PreviousCloseHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::prevClose; }
  std::string debugDescription() const override;

  foundation::Decimal previousClose() const;

private:
  float prevClose_ = 0;
  float openInterestOfStock_ = 0;
};

/// Payload (8 bytes): 0 52-week high, 4 52-week low.
class FiftyTwoWeeksHighLowHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 8;
  static std::optional<FiftyTwoWeeksHighLowHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::fiftyTwoHighLow; }
  std::string debugDescription() const override;

  foundation::Decimal highDecimal() const;
  foundation::Decimal lowDecimal() const;

private:
  float high_ = 0;
  float low_ = 0;
};

} // namespace razeve
