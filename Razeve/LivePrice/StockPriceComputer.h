// Price lines computed from a scrip's packets: a header's current price with its change against the previous
// close, and the hub update's price and change texts.
#pragma once

#include "Razeve/LivePrice/StockRequestType.h"
#include "Razeve/SharedUI/NumberStyles.h"
#include "Vevirir/Common/InstrumentType.h"
#include "platform/foundation/Decimal.h"
#include "platform/ui/AttributedString.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dazizo {
class Colors;
} // namespace dazizo

namespace razeve {

class ScripDataHolder;

struct StockPriceModel {
  ui::AttributedString displayablePriceDifference;
  bool isGaining = false;
  foundation::Decimal currentPrice;
  /// The change and its percentage of the previous close, rounded to two places, never negative.
  foundation::Decimal priceDifference;
  foundation::Decimal percentDifference;
  std::int64_t volume = 0;

  /// The current price with exactly two decimals, no grouping ("1234.50").
  std::string displayableCurrentPrice() const;
};

/// Remembers the last price, previous close and volume it has seen, so a holder lacking one of the packets still
/// gives a line once the value has been seen. One computer per scrip.
class StockPriceComputer {
public:
  std::optional<StockPriceModel> computeModel(const ScripDataHolder& packet);

private:
  std::optional<foundation::Decimal> currentPrice_;
  std::optional<foundation::Decimal> prevClose_;
  std::optional<std::int64_t> volume_;
};

/// The decimal rounded half to even to two places, written with exactly two decimals.
std::string twoDecimalText(const foundation::Decimal& value);
/// Profit green above zero, sell red below, the labels colour at zero.
dazizo::Colors representationColor(const foundation::Decimal& value);

/// The hub update's price helpers; a missing instrument type counts as not an index.
struct PriceText {
  std::string strPrice;
  foundation::Decimal price;
};
struct PricePercentDifference {
  ui::AttributedString strPriceDifference;
  foundation::Decimal priceDifference;
};
struct PriceDifferenceAndIndicatorImage {
  foundation::Decimal priceDifference; // the signed change
  ui::Image image;
};
/// The index level for an index, else the last traded price; nothing without the packet or its text.
std::optional<PriceText> priceUsing(const StockManagerDataModel& model,
                                    std::optional<vevirir::InstrumentType> instrumentType);
std::optional<NumberStyles::Diff<foundation::Decimal>>
fetchAppropriateDiffUsing(const StockManagerDataModel& model, std::optional<vevirir::InstrumentType> instrumentType);
/// The change with its percentage, coloured by the change rounded to two places; paired with the signed percentage.
std::optional<PricePercentDifference>
pricePercentDifference(const StockManagerDataModel& model, std::optional<vevirir::InstrumentType> usingInstrumentType);
/// The change and its rise, fall or no-change mark; nothing without a change record.
std::optional<PriceDifferenceAndIndicatorImage>
priceDifferenceAndIndicatorImage(const StockManagerDataModel& model,
                                 std::optional<vevirir::InstrumentType> usingInstrumentType);

} // namespace razeve
