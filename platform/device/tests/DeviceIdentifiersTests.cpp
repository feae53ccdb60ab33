#include "platform/device/DeviceIdentifiers.h"

#include "platform/foundation/AppHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using device::DeviceIdentifiers;

// Points the app home at a fresh folder for one test and restores it afterwards.
class DeviceIdentifiersTest : public testing::Test {
protected:
  void SetUp() override {
    original_ = std::getenv("DUDUV_HOME");
    home_ = makeHome("a");
    setenv("DUDUV_HOME", home_.c_str(), 1);
    DeviceIdentifiers::shared().reset();
  }
  void TearDown() override {
    DeviceIdentifiers::shared().reset();
    setenv("DUDUV_HOME", original_.c_str(), 1);
  }
  fs::path makeHome(const std::string& name) {
    const fs::path home = fs::path(original_) / (testing::UnitTest::GetInstance()->current_test_info()->name() + name);
    fs::remove_all(home);
    fs::create_directories(home);
    return home;
  }

  std::string original_;
  fs::path home_;
};

TEST_F(DeviceIdentifiersTest, IdentifiersAreUUIDsThatSurviveARestart) {
  auto& ids = DeviceIdentifiers::shared();
  const auto vendor = ids.identifierForVendor();
  const auto advertising = ids.advertisingIdentifier();
  ASSERT_TRUE(vendor.has_value());
  EXPECT_TRUE(device::isUUIDText(*vendor));
  EXPECT_TRUE(device::isUUIDText(advertising));
  EXPECT_NE(*vendor, advertising);
  EXPECT_NE(advertising, device::zeroUUID);

  ids.reset(); // as if the process started again: read back from the app home
  EXPECT_EQ(ids.identifierForVendor(), vendor);
  EXPECT_EQ(ids.advertisingIdentifier(), advertising);
  EXPECT_EQ(fs::status(home_ / "device-identifiers").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceIdentifiersTest, AnotherAppHomeHasOtherIdentifiers) {
  auto& ids = DeviceIdentifiers::shared();
  const auto vendor = ids.identifierForVendor();
  const auto other = makeHome("b");
  setenv("DUDUV_HOME", other.c_str(), 1);
  EXPECT_NE(ids.identifierForVendor(), vendor);
  setenv("DUDUV_HOME", home_.c_str(), 1);
  EXPECT_EQ(ids.identifierForVendor(), vendor);
}

TEST_F(DeviceIdentifiersTest, TestsCanSetEitherIdentifierOrTakeTheVendorOneAway) {
  auto& ids = DeviceIdentifiers::shared();
  ids.setAdvertisingIdentifier("11111111-2222-3333-4444-555555555555");
  ids.setIdentifierForVendor(std::nullopt);
  EXPECT_EQ(ids.advertisingIdentifier(), "11111111-2222-3333-4444-555555555555");
  EXPECT_EQ(ids.identifierForVendor(), std::nullopt);
  ids.setIdentifierForVendor("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
  EXPECT_EQ(ids.identifierForVendor(), "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
  ids.reset();
  EXPECT_NE(ids.identifierForVendor(), "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
}

TEST_F(DeviceIdentifiersTest, DamagedFileIsSetAsideAndReplaced) {
  {
    std::ofstream out(home_ / "device-identifiers");
    out << "identifierForVendor not-a-uuid\n";
  }
  auto& ids = DeviceIdentifiers::shared();
  const auto vendor = ids.identifierForVendor();
  ASSERT_TRUE(vendor.has_value());
  EXPECT_TRUE(device::isUUIDText(*vendor));
  std::ifstream aside(home_ / "device-identifiers.damaged");
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, "identifierForVendor not-a-uuid\n");
  ids.reset();
  EXPECT_EQ(ids.identifierForVendor(), vendor);
}

TEST(UUIDText, AcceptsOnlyTheDashedHexForm) {
  EXPECT_TRUE(device::isUUIDText(device::zeroUUID));
  EXPECT_TRUE(device::isUUIDText("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
  EXPECT_FALSE(device::isUUIDText("e621e1f8c36c495a93fc0c247a3e6e5f"));
  EXPECT_FALSE(device::isUUIDText("g621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
  EXPECT_FALSE(device::isUUIDText("e621e1f8-c36c-495a-93fc-0c247a3e6e5"));
}

} // namespace
