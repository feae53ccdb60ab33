// The names of the user properties analytics services keep, and the status a per-product property takes.
#pragma once

#include "Vorara/Analytics/AnalyticsRawValue.h"

#include <string_view>

namespace vorara {

enum class AnalyticsUserProperties {
  userId,
  name,
  email,
  userType,
  hasInvested,
  isKyc,
  riskoMeter,
  autoPay,
  mf,
  equity,
  nps,
};

std::string_view rawValue(AnalyticsUserProperties property);
template <>
std::optional<AnalyticsUserProperties> fromRawValue<AnalyticsUserProperties>(std::string_view raw);

/// How far the user is with one product (the value of `mf`, `equity` and `nps`). `none` is a real status.
enum class AnalyticsProductIrStatus { invested, ir, kyc, none };

std::string_view rawValue(AnalyticsProductIrStatus status);
template <>
std::optional<AnalyticsProductIrStatus> fromRawValue<AnalyticsProductIrStatus>(std::string_view raw);

} // namespace vorara
