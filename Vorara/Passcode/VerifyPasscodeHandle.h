// The passcode session's watcher as the presentation talks back to it, with the expiry rule: a verification holds
// until the end of its calendar day or for 12 hours, whichever ends first.
#pragma once

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/rx/Rx.h"

#include <optional>

namespace vorara {

class VerifyPasscodeHandle {
public:
  virtual ~VerifyPasscodeHandle() = default;

  virtual void subscribe() = 0;
  virtual void unSubscribe() = 0;
  /// The user's current calendar and time zone.
  virtual foundation::Calendar calendar() const { return foundation::Calendar::current(); }
  virtual foundation::CalendarComponent startComponentForExpiry() const { return foundation::CalendarComponent::day; }
  /// 12 hours.
  virtual foundation::DateComponents intervalForExpiry() const;
  virtual std::optional<foundation::Date> lastVerifiedDate() const = 0;
  virtual std::optional<foundation::Date> lastTerminatedDate() const = 0;
  virtual bool isPasscodeSessionExpired() const = 0;
  /// One event per ask for verification.
  virtual rx::Observable<rx::Unit> shouldVerifyPasscode() = 0;
  virtual void updateLastVerifiedDate() = 0;

  /// Whether the passcode session counts as expired at `date`: no last verification, one before the start of
  /// `date`'s day, or `date` at or after the verification plus the interval. A calendar step that gives nothing
  /// counts as expired.
  bool checkIfPasscodeExpired(foundation::Date date) const;
  bool checkIfPasscodeExpired() const { return checkIfPasscodeExpired(foundation::Date::now()); }
};

} // namespace vorara
