#include "platform/foundation/DateFormatter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace foundation {
namespace {

// 2021-03-05 09:07:09.999 IST, 03:37:09.999 UTC.
constexpr double kMorning = 1614915429.999;

DateFormatter formatter(const char* pattern, const TimeZone& zone, const char* locale = "en_US_POSIX") {
  DateFormatter f;
  f.setDateFormat(pattern);
  f.setLocale(Locale(locale));
  f.setTimeZone(zone);
  return f;
}

TEST(DateFormatter, FormatsPatternsInTheFormattersZone) {
  struct Case {
    const char* pattern;
    const char* ist;
    const char* utc;
  };
  const Case cases[] = {
      {"dd MMM yyyy", "05 Mar 2021", "05 Mar 2021"},
      {"dd MMM yyyy, hh:mm a", "05 Mar 2021, 09:07 AM", "05 Mar 2021, 03:37 AM"},
      {"dd MMM, hh:mm a", "05 Mar, 09:07 AM", "05 Mar, 03:37 AM"},
      {"yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ", "2021-03-05T09:07:09.999+05:30", "2021-03-05T03:37:09.999Z"},
      {"EEEE d MMMM", "Friday 5 March", "Friday 5 March"},
      {"HH:mm:ss", "09:07:09", "03:37:09"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatter(c.pattern, TimeZone::ist()).string(Date(kMorning)), c.ist) << c.pattern;
    EXPECT_EQ(formatter(c.pattern, TimeZone::gmt()).string(Date(kMorning)), c.utc) << c.pattern;
  }
  // The day changes at midnight IST, hours before it does in UTC.
  EXPECT_EQ(formatter("dd MMM yyyy", TimeZone::ist()).string(Date(1614969000)), "06 Mar 2021");
  EXPECT_EQ(formatter("dd MMM yyyy", TimeZone::gmt()).string(Date(1614969000)), "05 Mar 2021");
}

TEST(DateFormatter, FollowsTheLocale) {
  EXPECT_EQ(formatter("dd MMMM yyyy", TimeZone::ist(), "hi_IN").string(Date(kMorning)), "05 मार्च 2021");
  EXPECT_EQ(formatter("dd MMMM yyyy", TimeZone::ist(), "fr_FR").string(Date(kMorning)), "05 mars 2021");
}

TEST(DateFormatter, ParsesInTheFormattersZone) {
  const auto ist = formatter("dd MMM yyyy, hh:mm a", TimeZone::ist()).date("05 Mar 2021, 09:07 AM");
  const auto utc = formatter("dd MMM yyyy, hh:mm a", TimeZone::gmt()).date("05 Mar 2021, 09:07 AM");
  ASSERT_TRUE(ist && utc);
  EXPECT_DOUBLE_EQ(ist->timeIntervalSince1970(), 1614915420.0);
  EXPECT_DOUBLE_EQ(utc->timeIntervalSince(*ist), 19800.0);
  const auto iso = formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ", TimeZone::gmt()).date("2021-03-05T09:07:09.999+05:30");
  ASSERT_TRUE(iso);
  EXPECT_EQ(iso->millisecondsSince1970(), 1614915429999);
}

TEST(DateFormatter, RefusesTextsThatDoNotFit) {
  const auto f = formatter("dd MMM yyyy", TimeZone::ist());
  for (const char* bad :
       {"", "garbage", "05 Mar", "05 Mar 2021 extra", "2021-03-05", "32 Mar 2021", "05 Foo 2021", "05 Mar 2021\xff"}) {
    EXPECT_FALSE(f.date(bad).has_value()) << bad;
  }
  // A letter that names no field makes the pattern invalid: nothing formats, nothing parses.
  const auto broken = formatter("dd jj yyyy", TimeZone::ist());
  EXPECT_EQ(broken.string(Date(kMorning)), "");
  EXPECT_FALSE(broken.date("05 jj 2021").has_value());
  EXPECT_EQ(DateFormatter().string(Date(kMorning)), "");
}

TEST(DateFormatter, RebuildsAfterAPropertyChanges) {
  auto f = formatter("HH:mm", TimeZone::ist());
  EXPECT_EQ(f.string(Date(kMorning)), "09:07");
  f.setTimeZone(TimeZone::gmt());
  EXPECT_EQ(f.string(Date(kMorning)), "03:37");
  f.setDateFormat("mm:ss");
  EXPECT_EQ(f.string(Date(kMorning)), "37:09");
  DateFormatter copy = f;
  f.setDateFormat("yyyy");
  EXPECT_EQ(copy.string(Date(kMorning)), "37:09");
  EXPECT_EQ(f.string(Date(kMorning)), "2021");
}

TEST(DateFormatter, TakesDeviceSettingsWhenCreated) {
  Locale::setCurrent(Locale("en_US"));
  TimeZone::setCurrent(TimeZone::ist());
  DateFormatter f;
  f.setDateFormat("HH:mm");
  TimeZone::setCurrent(TimeZone::gmt()); // later changes do not reach an existing formatter
  EXPECT_EQ(f.string(Date(kMorning)), "09:07");
  EXPECT_EQ(f.locale().identifier(), "en_US");
  TimeZone::setCurrent(std::nullopt);
  Locale::setCurrent(std::nullopt);
}

TEST(DateFormatter, SharedAcrossThreads) {
  const auto f = formatter("dd MMM yyyy HH:mm:ss", TimeZone::ist());
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&f, &wrong, t] {
      for (int i = 0; i < 200; ++i) {
        const Date d(kMorning + t * 86400 + i);
        const auto back = f.date(f.string(d));
        if (!back || back->timeIntervalSince1970() != std::floor(d.timeIntervalSince1970())) {
          ++wrong;
        }
      }
    });
  }
  for (auto& th : threads) {
    th.join();
  }
  EXPECT_EQ(wrong.load(), 0);
}

} // namespace
} // namespace foundation
