// Price texts and the change between a previous and a current value, in the "en_IN" rules the screens share.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/Decimal.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>

namespace razeve {

struct NumberStyles {
  /// The change from a previous to a current value. Percentages are 0 when the previous value is 0.
  template <class T>
  struct Diff {
    T absValue{};           // |current - previous|
    T percentValue{};       // absValue as a percentage of previous
    std::string absString;  // absValue as a price text, empty when it has none
    std::string percentStr; // percentValue as a price text and "%", empty when it has none
    /// profitGreen for a rise, sellRed for a fall, labels for no change.
    dazizo::EQColors color = dazizo::EQColors::labels;
    std::string sign; // "+" for a rise, "-" for a fall, empty for no change
    /// The "stockGaining", "stockLosing" or "stockEqual" mark.
    ui::Image image;
    T value{};                // current - previous
    T percentValueWithSign{}; // value as a percentage of previous

    /// `sign` then the price text of `absValue`.
    std::optional<std::string> priceStr() const;
    /// `sign`, the price text of `absValue`, "  (", `percentStr`, ")".
    std::optional<std::string> priceStrWithPercent() const;

    friend bool operator==(const Diff&, const Diff&) = default;
  };

  /// Two fraction digits, Indian grouping, no currency symbol, no surrounding blanks: 1234567.891 gives
  /// "12,34,567.89". A decimal is formatted through its double value.
  std::optional<std::string> priceRepresentation(double value) const;
  std::optional<std::string> priceRepresentation(const foundation::Decimal& value) const {
    return priceRepresentation(value.toDouble());
  }

  Diff<foundation::Decimal> diff(const foundation::Decimal& previous, const foundation::Decimal& current) const;
};

/// The price text of a number (NumberStyles().priceRepresentation).
inline std::optional<std::string> priceStr(const foundation::Decimal& value) {
  return NumberStyles().priceRepresentation(value);
}

/// The change from `previous` to `current`.
inline NumberStyles::Diff<foundation::Decimal> diff(const foundation::Decimal& previous,
                                                    const foundation::Decimal& current) {
  return NumberStyles().diff(previous, current);
}

extern template struct NumberStyles::Diff<foundation::Decimal>;

} // namespace razeve
