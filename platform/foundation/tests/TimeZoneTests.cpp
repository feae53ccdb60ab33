#include "platform/foundation/Locale.h"
#include "platform/foundation/TimeZone.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

TEST(TimeZone, IndianStandardTimeByNameAndAbbreviation) {
  const auto byId = TimeZone::withIdentifier("Asia/Kolkata");
  const auto byAbbreviation = TimeZone::withAbbreviation("IST");
  const auto byLegacyId = TimeZone::withIdentifier("IST");
  ASSERT_TRUE(byId && byAbbreviation && byLegacyId);
  EXPECT_EQ(byAbbreviation->identifier(), "Asia/Kolkata");
  EXPECT_EQ(byLegacyId->identifier(), "Asia/Kolkata");
  EXPECT_EQ(TimeZone::ist(), *byId);
  // No daylight saving: +05:30 in winter and summer alike.
  for (double t : {1609459200.0 /* Jan 2021 */, 1625097600.0 /* Jul 2021 */}) {
    EXPECT_EQ(byId->secondsFromGMT(Date(t)), 19800);
    EXPECT_FALSE(byId->isDaylightSavingTime(Date(t)));
  }
}

TEST(TimeZone, UnknownNamesAreAbsent) {
  for (const char* bad : {"", "Nowhere/City", "XYZ", "GMT+99:00", "Asia/Kolkata "}) {
    EXPECT_FALSE(TimeZone::withIdentifier(bad).has_value()) << bad;
  }
  EXPECT_FALSE(TimeZone::withAbbreviation("ZZZ").has_value());
  EXPECT_FALSE(TimeZone::withSecondsFromGMT(19 * 3600).has_value());
}

TEST(TimeZone, OffsetsFollowDaylightSaving) {
  const auto ny = TimeZone::withIdentifier("America/New_York");
  ASSERT_TRUE(ny);
  EXPECT_EQ(ny->secondsFromGMT(Date(1609459200)), -5 * 3600);
  EXPECT_EQ(ny->secondsFromGMT(Date(1625097600)), -4 * 3600);
  EXPECT_TRUE(ny->isDaylightSavingTime(Date(1625097600)));
  const auto fixed = TimeZone::withSecondsFromGMT(-(3 * 3600 + 30 * 60));
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->secondsFromGMT(Date(0)), -12600);
  EXPECT_EQ(TimeZone::gmt().secondsFromGMT(Date(1625097600)), 0);
}

TEST(TimeZone, CurrentIsSettableForTests) {
  TimeZone::setCurrent(TimeZone::withIdentifier("Asia/Tokyo"));
  EXPECT_EQ(TimeZone::current().identifier(), "Asia/Tokyo");
  TimeZone::setCurrent(std::nullopt);
  EXPECT_FALSE(TimeZone::current().identifier().empty());
}

TEST(Locale, CurrentIsSettableForTests) {
  Locale::setCurrent(Locale("en_IN"));
  EXPECT_EQ(Locale::current().identifier(), "en_IN");
  Locale::setCurrent(std::nullopt);
  EXPECT_FALSE(Locale::current().identifier().empty());
}

} // namespace
} // namespace foundation
