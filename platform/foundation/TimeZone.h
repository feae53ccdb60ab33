// A geopolitical time zone with its offsets from GMT over time.
#pragma once

#include "platform/foundation/Date.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class TimeZone {
public:
  /// An Olson identifier ("Asia/Kolkata", "UTC") or a fixed offset ("GMT+05:30"); absent when unknown.
  static std::optional<TimeZone> withIdentifier(std::string_view identifier);
  /// A common abbreviation: "IST" is Asia/Kolkata, "GMT" and "UTC" are GMT; absent when unknown.
  static std::optional<TimeZone> withAbbreviation(std::string_view abbreviation);
  /// A zone at a fixed offset; absent beyond ±18 hours.
  static std::optional<TimeZone> withSecondsFromGMT(int seconds);
  static TimeZone gmt();
  /// Indian Standard Time (Asia/Kolkata, +05:30 all year).
  static TimeZone ist();

  /// The device zone: $TZ, else the system's, unless a test installed one.
  static TimeZone current();
  /// Installs the device zone for tests; nullopt goes back to the system's.
  static void setCurrent(std::optional<TimeZone> zone);

  /// The canonical identifier, e.g. "Asia/Kolkata".
  const std::string& identifier() const;
  int secondsFromGMT(Date date) const;
  bool isDaylightSavingTime(Date date) const;

  friend bool operator==(const TimeZone& a, const TimeZone& b) { return a.identifier() == b.identifier(); }

  struct Impl;
  const Impl& impl() const { return *impl_; }

private:
  friend struct TimeZoneFactory;
  explicit TimeZone(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<const Impl> impl_;
};

} // namespace foundation
