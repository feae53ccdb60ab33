#include "Razeve/LivePrice/StockPriceComputer.h"

#include "Dazizo/Theme/Colors.h"
#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/PricePackets.h"
#include "Razeve/LivePrice/ScripDataHolder.h"
#include "Razeve/LivePrice/TradeHeader.h"

namespace razeve {

using foundation::Decimal;

std::string twoDecimalText(const Decimal& value) {
  std::string text = value.rounded(2).toString();
  const auto dot = text.find('.');
  if (dot == std::string::npos) {
    return text + ".00";
  }
  if (text.size() - dot - 1 == 1) {
    text += "0";
  }
  return text;
}

dazizo::Colors representationColor(const Decimal& value) {
  if (value > Decimal()) {
    return dazizo::Colors::eq(dazizo::EQColors::profitGreen);
  }
  if (value < Decimal()) {
    return dazizo::Colors::eq(dazizo::EQColors::sellRed);
  }
  return dazizo::Colors::eq(dazizo::EQColors::labels);
}

std::string StockPriceModel::displayableCurrentPrice() const {
  return twoDecimalText(currentPrice);
}

std::optional<StockPriceModel> StockPriceComputer::computeModel(const ScripDataHolder& packet) {
  if (const auto trade = packet.fetchValueFor<TradeHeader>(StockHeaderPacket::trade)) {
    currentPrice_ = trade->lastTradedPrice();
    volume_ = trade->volume();
  }
  if (const auto close = packet.fetchValueFor<PreviousCloseHeader>(StockHeaderPacket::prevClose)) {
    prevClose_ = close->previousClose();
  }
  if (!currentPrice_ || !prevClose_ || !volume_) {
    return std::nullopt;
  }
  const Decimal change = (*currentPrice_ - *prevClose_).rounded(2);
  StockPriceModel model;
  model.isGaining = change > Decimal();
  model.currentPrice = *currentPrice_;
  model.priceDifference = change.abs();
  model.volume = *volume_;
  std::string text = "-- ";
  if (*prevClose_ > Decimal()) {
    model.percentDifference = (model.priceDifference / *prevClose_ * 100).rounded(2);
    text = twoDecimalText(model.priceDifference) + " (" + model.percentDifference.toString() + "%)";
  }
  const auto colour = text == "-- "     ? dazizo::Colors::eq(dazizo::EQColors::labels)
                      : model.isGaining ? dazizo::Colors::eq(dazizo::EQColors::profitGreen)
                                        : dazizo::Colors::eq(dazizo::EQColors::sellRed);
  ui::TextAttributes attributes;
  attributes.foregroundColor = colour.uiColor();
  model.displayablePriceDifference = ui::AttributedString(std::move(text), attributes);
  return model;
}

namespace {
bool isIndex(std::optional<vevirir::InstrumentType> type) {
  return type == vevirir::InstrumentType::index;
}
} // namespace

std::optional<PriceText> priceUsing(const StockManagerDataModel& model,
                                    std::optional<vevirir::InstrumentType> instrumentType) {
  if (!model.data) {
    return std::nullopt;
  }
  std::optional<Decimal> price;
  if (isIndex(instrumentType)) {
    if (const auto index = model.data->indexHeader()) {
      price = index->lastTradedPrice();
    }
  } else {
    price = model.data->ltp();
  }
  if (!price) {
    return std::nullopt;
  }
  auto text = priceStr(*price);
  if (!text) {
    return std::nullopt;
  }
  return PriceText{std::move(*text), *price};
}

std::optional<NumberStyles::Diff<Decimal>>
fetchAppropriateDiffUsing(const StockManagerDataModel& model, std::optional<vevirir::InstrumentType> instrumentType) {
  if (!model.data) {
    return std::nullopt;
  }
  if (isIndex(instrumentType)) {
    const auto index = model.data->indexHeader();
    return index ? std::optional(index->ltpDiff()) : std::nullopt;
  }
  return model.data->ltpDiff();
}

std::optional<PricePercentDifference>
pricePercentDifference(const StockManagerDataModel& model, std::optional<vevirir::InstrumentType> usingInstrumentType) {
  const auto diff = fetchAppropriateDiffUsing(model, usingInstrumentType);
  if (!diff) {
    return std::nullopt;
  }
  auto text = diff->priceStrWithPercent();
  if (!text) {
    return std::nullopt;
  }
  ui::TextAttributes attributes;
  attributes.foregroundColor = representationColor(diff->value.rounded(2)).uiColor();
  return PricePercentDifference{ui::AttributedString(std::move(*text), attributes), diff->percentValueWithSign};
}

std::optional<PriceDifferenceAndIndicatorImage>
priceDifferenceAndIndicatorImage(const StockManagerDataModel& model,
                                 std::optional<vevirir::InstrumentType> usingInstrumentType) {
  const auto diff = fetchAppropriateDiffUsing(model, usingInstrumentType);
  if (!diff) {
    return std::nullopt;
  }
  return PriceDifferenceAndIndicatorImage{diff->value, diff->image};
}

} // namespace razeve
