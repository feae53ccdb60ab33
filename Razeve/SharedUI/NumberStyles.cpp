#include "Razeve/SharedUI/NumberStyles.h"

#include "platform/foundation/Locale.h"
#include "platform/foundation/NumberFormatter.h"
#include "platform/foundation/StringUtils.h"

namespace razeve {

namespace {
const foundation::NumberFormatter& priceFormatter() {
  // Made once: formatters are costly, and after set-up only read.
  static const foundation::NumberFormatter formatter = [] {
    foundation::NumberFormatter f;
    f.setMaximumFractionDigits(2);
    f.setMinimumIntegerDigits(1);
    f.setMinimumFractionDigits(2);
    f.setLocale(foundation::Locale("en_IN"));
    f.setNumberStyle(foundation::NumberFormatter::Style::currency);
    f.setCurrencySymbol(std::string());
    return f;
  }();
  return formatter;
}

// A missing asset is a build defect; screens still get an (empty, zero-size) image rather than nothing.
ui::Image moduleImage(std::string_view name) {
  return ui::Image::namedOrEmpty(name, "Razeve", ui::Size{});
}
} // namespace

std::optional<std::string> NumberStyles::priceRepresentation(double value) const {
  auto text = priceFormatter().string(value);
  if (!text) {
    return std::nullopt;
  }
  return foundation::string_format::trimmingWhitespace(*text);
}

NumberStyles::Diff<foundation::Decimal> NumberStyles::diff(const foundation::Decimal& previous,
                                                           const foundation::Decimal& current) const {
  Diff<foundation::Decimal> d;
  d.value = current - previous;
  d.absValue = d.value.abs();
  if (previous.isZero()) {
    d.percentValue = 0;
    d.percentValueWithSign = 0;
  } else {
    d.percentValue = d.absValue / previous * 100;
    d.percentValueWithSign = d.value / previous * 100;
  }
  if (d.value < 0) {
    d.sign = "-";
    d.color = dazizo::EQColors::sellRed;
    d.image = moduleImage("stockLosing");
  } else if (d.value > 0) {
    d.sign = "+";
    d.color = dazizo::EQColors::profitGreen;
    d.image = moduleImage("stockGaining");
  } else {
    d.color = dazizo::EQColors::labels;
    d.image = moduleImage("stockEqual");
  }
  d.absString = priceRepresentation(d.absValue).value_or("");
  if (auto percent = priceRepresentation(d.percentValue)) {
    d.percentStr = *percent + "%";
  }
  return d;
}

template <class T>
std::optional<std::string> NumberStyles::Diff<T>::priceStr() const {
  auto text = NumberStyles().priceRepresentation(absValue);
  if (!text) {
    return std::nullopt;
  }
  return sign + *text;
}

template <class T>
std::optional<std::string> NumberStyles::Diff<T>::priceStrWithPercent() const {
  auto text = NumberStyles().priceRepresentation(absValue);
  if (!text) {
    return std::nullopt;
  }
  return sign + *text + "  (" + percentStr + ")";
}

template struct NumberStyles::Diff<foundation::Decimal>;

} // namespace razeve
