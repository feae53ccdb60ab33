#include "platform/foundation/TimeZone.h"

#include "platform/foundation/internal/Icu.h"

#include <cstdio>
#include <mutex>

namespace foundation {

using namespace icu_glue;

namespace {

std::optional<TimeZone> makeZone(std::unique_ptr<icu::TimeZone> zone);

} // namespace

struct TimeZoneFactory {
  static TimeZone wrap(std::shared_ptr<const TimeZone::Impl> impl) { return TimeZone(std::move(impl)); }
};

namespace {

std::optional<TimeZone> makeZone(std::unique_ptr<icu::TimeZone> zone) {
  if (!zone) {
    return std::nullopt;
  }
  icu::UnicodeString id;
  zone->getID(id);
  if (id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
    return std::nullopt;
  }
  auto impl = std::make_shared<TimeZone::Impl>();
  impl->identifier = toUtf8(id);
  impl->zone = std::move(zone);
  return TimeZoneFactory::wrap(std::move(impl));
}

std::mutex currentMutex;
std::optional<TimeZone> installed; // set by tests
std::optional<TimeZone> detected;  // the system's, read once

} // namespace

std::optional<TimeZone> TimeZone::withIdentifier(std::string_view identifier) {
  if (identifier.empty()) {
    return std::nullopt;
  }
  if (identifier == "IST") {
    // ICU also knows "IST" as a legacy alias; keep it explicit since it is the market's zone.
    identifier = "Asia/Kolkata";
  }
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(toUnicode(identifier)));
  return makeZone(std::move(zone));
}

std::optional<TimeZone> TimeZone::withAbbreviation(std::string_view abbreviation) {
  if (abbreviation == "IST") {
    return withIdentifier("Asia/Kolkata");
  }
  if (abbreviation == "GMT" || abbreviation == "UTC") {
    return gmt();
  }
  return std::nullopt;
}

std::optional<TimeZone> TimeZone::withSecondsFromGMT(int seconds) {
  if (seconds < -18 * 3600 || seconds > 18 * 3600) {
    return std::nullopt;
  }
  if (seconds == 0) {
    return gmt();
  }
  const int magnitude = seconds < 0 ? -seconds : seconds;
  char id[32];
  std::snprintf(id, sizeof id, "GMT%c%02d:%02d:%02d", seconds < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60,
                magnitude % 60);
  if (magnitude % 60 == 0) {
    std::snprintf(id, sizeof id, "GMT%c%02d:%02d", seconds < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
  }
  return withIdentifier(id);
}

TimeZone TimeZone::gmt() {
  static const TimeZone zone = *withIdentifier("GMT");
  return zone;
}

TimeZone TimeZone::ist() {
  static const TimeZone zone = *withIdentifier("Asia/Kolkata");
  return zone;
}

TimeZone TimeZone::current() {
  std::lock_guard lock(currentMutex);
  if (installed) {
    return *installed;
  }
  if (!detected) {
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    detected = makeZone(std::move(host));
    if (!detected) {
      detected = gmt();
    }
  }
  return *detected;
}

void TimeZone::setCurrent(std::optional<TimeZone> zone) {
  std::lock_guard lock(currentMutex);
  installed = std::move(zone);
}

const std::string& TimeZone::identifier() const {
  return impl_->identifier;
}

int TimeZone::secondsFromGMT(Date date) const {
  std::int32_t raw = 0;
  std::int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  impl_->zone->getOffset(toUDate(date), false, raw, dst, status);
  if (U_FAILURE(status)) {
    return 0;
  }
  return (raw + dst) / 1000;
}

bool TimeZone::isDaylightSavingTime(Date date) const {
  std::int32_t raw = 0;
  std::int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  impl_->zone->getOffset(toUDate(date), false, raw, dst, status);
  return U_SUCCESS(status) && dst != 0;
}

} // namespace foundation
