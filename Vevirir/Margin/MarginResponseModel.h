// What an order needs in margin, and what the balance covers, as exact decimals.
#pragma once

#include "platform/foundation/Decimal.h"

#include <optional>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

struct MarginResponseModel {
  MarginResponseModel() = default;
  MarginResponseModel(std::optional<foundation::Decimal> totalMargin, std::optional<foundation::Decimal> spanMargin,
                      std::optional<foundation::Decimal> exposureMargin,
                      std::optional<foundation::Decimal> availableBalance, std::optional<foundation::Decimal> varMargin,
                      std::optional<foundation::Decimal> insufficientBalance,
                      std::optional<foundation::Decimal> brokerage)
      : totalMargin(totalMargin), spanMargin(spanMargin), exposureMargin(exposureMargin),
        availableBalance(availableBalance), varMargin(varMargin), insufficientBalance(insufficientBalance),
        brokerage(brokerage) {}

  static MarginResponseModel decode(foundation::KeyedDecodingContainer& c);

  std::optional<foundation::Decimal> totalMargin;
  std::optional<foundation::Decimal> spanMargin;
  std::optional<foundation::Decimal> exposureMargin;
  std::optional<foundation::Decimal> availableBalance;
  std::optional<foundation::Decimal> varMargin;
  /// The shortfall of the balance against the margin.
  std::optional<foundation::Decimal> insufficientBalance;
  std::optional<foundation::Decimal> brokerage;

  friend bool operator==(const MarginResponseModel&, const MarginResponseModel&) = default;
};

} // namespace vevirir
