// The passcode session's expiry rule and the passcode state's raw values.
#include "Vorara/Passcode/PasscodeDates.h"
#include "Vorara/Passcode/UserPasscodeState.h"
#include "Vorara/Passcode/VerifyPasscodeHandle.h"
#include "Vorara/Storage/AnyKeychainStore.h"
#include "platform/foundation/TimeZone.h"

#include <gtest/gtest.h>

#include <map>

namespace vorara {
namespace {

using foundation::Date;

/// The rule over a fixed last verification, in a chosen time zone.
class Handle final : public VerifyPasscodeHandle {
public:
  explicit Handle(std::optional<Date> verified, foundation::TimeZone zone = foundation::TimeZone::ist())
      : verified_(verified), zone_(std::move(zone)) {}
  void subscribe() override {}
  void unSubscribe() override {}
  foundation::Calendar calendar() const override {
    foundation::Calendar c;
    c.setTimeZone(zone_);
    return c;
  }
  std::optional<Date> lastVerifiedDate() const override { return verified_; }
  std::optional<Date> lastTerminatedDate() const override { return std::nullopt; }
  bool isPasscodeSessionExpired() const override { return false; }
  rx::Observable<rx::Unit> shouldVerifyPasscode() override { return rx::Observable<rx::Unit>::never(); }
  void updateLastVerifiedDate() override {}

private:
  std::optional<Date> verified_;
  foundation::TimeZone zone_;
};

/// 2026-03-10 (day 10 or 11) at h:m:s, Indian time.
Date at(int day, int hour, int minute = 0, int second = 0) {
  foundation::Calendar c;
  c.setTimeZone(foundation::TimeZone::ist());
  foundation::DateComponents parts;
  parts.year = 2026;
  parts.month = 3;
  parts.day = day;
  parts.hour = hour;
  parts.minute = minute;
  parts.second = second;
  return *c.date(parts);
}

TEST(PasscodeExpiryTest, AVerificationHoldsUntilTheEndOfItsDayOrTwelveHours) {
  struct Case {
    const char* name;
    Date verified;
    Date now;
    bool expired;
  };
  const Case cases[] = {
      {"9:00, 20:59:59", at(10, 9), at(10, 20, 59, 59), false},
      {"9:00, 21:00 exactly", at(10, 9), at(10, 21), true},
      {"13:00, 23:59:59", at(10, 13), at(10, 23, 59, 59), false},
      {"13:00, next midnight", at(10, 13), at(11, 0), true},
      {"yesterday 23:30, 00:10", at(10, 23, 30), at(11, 0, 10), true},
      {"midnight, 11:59:59", at(10, 0), at(10, 11, 59, 59), false},
      {"midnight, noon", at(10, 0), at(10, 12), true},
      {"clock set back: later the same day", at(10, 15), at(10, 10), false},
      {"clock set back: a later day", at(11, 8), at(10, 10), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Handle(c.verified).checkIfPasscodeExpired(c.now), c.expired) << c.name;
  }
  EXPECT_TRUE(Handle(std::nullopt).checkIfPasscodeExpired(at(10, 9))) << "never verified";
}

TEST(PasscodeExpiryTest, TheDayIsTheDayOfTheCurrentTimeZone) {
  // 01:00 in India is 19:30 the day before in UTC; 06:00 in India is 00:30 in UTC: a new day only in UTC.
  const Date verified = at(10, 1);
  const Date now = at(10, 6);
  EXPECT_FALSE(Handle(verified).checkIfPasscodeExpired(now));
  EXPECT_TRUE(Handle(verified, foundation::TimeZone::gmt()).checkIfPasscodeExpired(now));
}

TEST(PasscodeExpiryTest, DatesAreEightBytesInTheKeychain) {
  class MemoryKeychain final : public AnyKeychainStorage {
  public:
    std::int32_t save(const std::string& key, const foundation::Data& data) override {
      items[key] = data;
      return 0;
    }
    std::optional<foundation::Data> load(const std::string& key) override {
      auto found = items.find(key);
      return found == items.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<std::string, foundation::Data> items;
  } keychain;
  const Date date = at(10, 9, 30);
  passcode_dates::save(keychain, "lastVerifiedPasscodeDate", date);
  ASSERT_EQ(keychain.items.at("lastVerifiedPasscodeDate").size(), 8u);
  EXPECT_EQ(passcode_dates::load(keychain, "lastVerifiedPasscodeDate"), date);
  EXPECT_EQ(passcode_dates::load(keychain, "lastTerminatedDate"), std::nullopt);
  keychain.items["short"] = foundation::Data::fromString("1234567");
  EXPECT_EQ(passcode_dates::load(keychain, "short"), std::nullopt) << "too short is no date";
}

TEST(UserPasscodeStateTest, OnlyTheExactRawValuesAreStates) {
  EXPECT_EQ(userPasscodeStateFromRawValue("set"), UserPasscodeState::set);
  EXPECT_EQ(userPasscodeStateFromRawValue("notSet"), UserPasscodeState::notSet);
  EXPECT_EQ(userPasscodeStateFromRawValue("unknown"), UserPasscodeState::unknown);
  for (const char* text : {"Set", "notset", " set", "set ", "", "none"}) {
    EXPECT_EQ(userPasscodeStateFromRawValue(text), std::nullopt) << '"' << text << '"';
  }
}

} // namespace
} // namespace vorara
