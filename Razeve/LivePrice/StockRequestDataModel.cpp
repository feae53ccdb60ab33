#include "Razeve/LivePrice/StockRequestDataModel.h"

#include "platform/foundation/StringUtils.h"

namespace razeve {

namespace {
std::size_t combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
} // namespace

std::string_view rawValue(Exchange exchange) {
  return exchange == Exchange::nseCash ? "nseCash" : "bseCash";
}

std::int8_t requestCode(Exchange exchange) {
  return exchange == Exchange::nseCash ? 1 : 4;
}

std::int8_t RequestType::requestCode() const {
  switch (kind_) {
  case Kind::stock:
    return razeve::requestCode(exchange_);
  case Kind::fAndO:
    return 2;
  case Kind::index:
    return 0;
  }
  return 0;
}

std::string RequestType::description() const {
  switch (kind_) {
  case Kind::stock:
    return "stock: " + std::string(rawValue(exchange_));
  case Kind::fAndO:
    return "fno";
  case Kind::index:
    return "index";
  }
  return {};
}

std::size_t RequestType::hash() const {
  // Case numbers: 0 derivatives, 1 index, 2 stock (with its exchange).
  switch (kind_) {
  case Kind::fAndO:
    return combine(0, 0);
  case Kind::index:
    return combine(0, 1);
  case Kind::stock:
    return combine(combine(0, 2), std::hash<std::string_view>()(rawValue(exchange_)));
  }
  return 0;
}

std::optional<StockRequestDataModel>
StockRequestDataModel::instanceFrom(std::string securityID, std::optional<vevirir::InstrumentType> instrumentType,
                                    std::optional<std::string_view> exchange) {
  if (!instrumentType) {
    return std::nullopt;
  }
  switch (*instrumentType) {
  case vevirir::InstrumentType::index:
    return StockRequestDataModel(std::move(securityID), RequestType::index());
  case vevirir::InstrumentType::indexFutures:
  case vevirir::InstrumentType::indexOptions:
  case vevirir::InstrumentType::stockFutures:
  case vevirir::InstrumentType::stockOptions:
    return StockRequestDataModel(std::move(securityID), RequestType::fAndO());
  case vevirir::InstrumentType::stock:
  case vevirir::InstrumentType::etf:
    break;
  }
  const auto named = vevirir::fromRawValue<Exchange>(exchange.value_or(""));
  if (!named) {
    return std::nullopt;
  }
  return StockRequestDataModel(std::move(securityID), RequestType::stock(*named));
}

std::optional<StockRequestDataModel>
StockRequestDataModel::instanceFromSegment(std::string securityID, std::optional<ChartSegmentType> segment,
                                           std::optional<std::string_view> exchange) {
  if (!segment) {
    return std::nullopt;
  }
  switch (*segment) {
  case ChartSegmentType::index:
    return StockRequestDataModel(std::move(securityID), RequestType::index());
  case ChartSegmentType::fno:
    return StockRequestDataModel(std::move(securityID), RequestType::fAndO());
  case ChartSegmentType::equity:
    break;
  }
  const auto named = vevirir::fromRawValue<Exchange>(exchange.value_or(""));
  if (!named) {
    return std::nullopt;
  }
  return StockRequestDataModel(std::move(securityID), RequestType::stock(*named));
}

std::size_t StockRequestDataModel::hash() const {
  return combine(std::hash<std::string>()(stockSecurityID), requestType.hash());
}

} // namespace razeve

namespace vevirir {
template <>
std::optional<razeve::Exchange> fromRawValue<razeve::Exchange>(std::string_view raw) {
  const std::string lower = foundation::string_format::lowercased(raw);
  if (lower == "nse") {
    return razeve::Exchange::nseCash;
  }
  if (lower == "bse") {
    return razeve::Exchange::bseCash;
  }
  return std::nullopt;
}
} // namespace vevirir
