#include "Vorara/Passcode/VerifyPasscodeHandle.h"

namespace vorara {

foundation::DateComponents VerifyPasscodeHandle::intervalForExpiry() const {
  foundation::DateComponents twelveHours;
  twelveHours.hour = 12;
  return twelveHours;
}

bool VerifyPasscodeHandle::checkIfPasscodeExpired(foundation::Date date) const {
  const auto verified = lastVerifiedDate();
  if (!verified) {
    return true;
  }
  const foundation::Calendar cal = calendar();
  const auto period = cal.dateInterval(startComponentForExpiry(), date);
  if (!period || *verified < period->start) {
    return true;
  }
  const auto expiry = cal.dateByAdding(intervalForExpiry(), *verified);
  return !expiry || date >= *expiry;
}

} // namespace vorara
