#include "Vorara/Analytics/AnalyticsUserProperties.h"

#include <array>

namespace vorara {

namespace {

constexpr std::array allProperties{
    AnalyticsUserProperties::userId,     AnalyticsUserProperties::name,        AnalyticsUserProperties::email,
    AnalyticsUserProperties::userType,   AnalyticsUserProperties::hasInvested, AnalyticsUserProperties::isKyc,
    AnalyticsUserProperties::riskoMeter, AnalyticsUserProperties::autoPay,     AnalyticsUserProperties::mf,
    AnalyticsUserProperties::equity,     AnalyticsUserProperties::nps,
};

constexpr std::array allStatuses{AnalyticsProductIrStatus::invested, AnalyticsProductIrStatus::ir,
                                 AnalyticsProductIrStatus::kyc, AnalyticsProductIrStatus::none};

} // namespace

std::string_view rawValue(AnalyticsUserProperties property) {
  switch (property) {
  case AnalyticsUserProperties::userId:
    return "user_id";
  case AnalyticsUserProperties::name:
    return "name";
  case AnalyticsUserProperties::email:
    return "email";
  case AnalyticsUserProperties::userType:
    return "user_type";
  case AnalyticsUserProperties::hasInvested:
    return "is_invested";
  case AnalyticsUserProperties::isKyc:
    return "is_kyc";
  case AnalyticsUserProperties::riskoMeter:
    return "riskometer";
  case AnalyticsUserProperties::autoPay:
    return "autopay";
  case AnalyticsUserProperties::mf:
    return "mf";
  case AnalyticsUserProperties::equity:
    return "equity";
  case AnalyticsUserProperties::nps:
    return "nps";
  }
  return {};
}

template <>
std::optional<AnalyticsUserProperties> fromRawValue<AnalyticsUserProperties>(std::string_view raw) {
  for (AnalyticsUserProperties property : allProperties) {
    if (rawValue(property) == raw) {
      return property;
    }
  }
  return std::nullopt;
}

std::string_view rawValue(AnalyticsProductIrStatus status) {
  switch (status) {
  case AnalyticsProductIrStatus::invested:
    return "invested";
  case AnalyticsProductIrStatus::ir:
    return "ir";
  case AnalyticsProductIrStatus::kyc:
    return "kyc";
  case AnalyticsProductIrStatus::none:
    return "none";
  }
  return {};
}

template <>
std::optional<AnalyticsProductIrStatus> fromRawValue<AnalyticsProductIrStatus>(std::string_view raw) {
  for (AnalyticsProductIrStatus status : allStatuses) {
    if (rawValue(status) == raw) {
      return status;
    }
  }
  return std::nullopt;
}

} // namespace vorara
