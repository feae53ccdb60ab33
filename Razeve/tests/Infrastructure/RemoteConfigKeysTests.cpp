#include "Razeve/Infrastructure/RemoteConfigKeys.h"

#include "Vorara/Configuration/RemoteConfig.h"

#include <gtest/gtest.h>

using razeve::RazeveRemoteConfigManager;
using razeve::ZMRemoteConfigKeys;

class RazeveRemoteConfigManagerTest : public ::testing::Test {
protected:
  void TearDown() override { vorara::RemoteConfigDataHolder::resetSharedForTesting(); }
};

TEST_F(RazeveRemoteConfigManagerTest, NothingIsAnsweredBeforeAConfigurationIsLoaded) {
  vorara::RemoteConfigDataHolder::resetSharedForTesting();
  for (const auto key : {ZMRemoteConfigKeys::KYCKeys::kyc_pending_message, ZMRemoteConfigKeys::positions_profit_text}) {
    EXPECT_EQ(RazeveRemoteConfigManager::getValue(key), std::nullopt) << key;
  }
}

TEST_F(RazeveRemoteConfigManagerTest, LoadedTextsPassThroughUnchangedEmptyOnesIncluded) {
  vorara::RemoteConfigDataHolder::shared().remoteConfigData = vorara::StringMap{
      {"positions-profit-text", " You're up today "},
      {"kyc-in-progress", ""},
  };
  EXPECT_EQ(RazeveRemoteConfigManager::getValue(ZMRemoteConfigKeys::positions_profit_text), " You're up today ");
  EXPECT_EQ(RazeveRemoteConfigManager::getValue(ZMRemoteConfigKeys::KYCKeys::kyc_in_progress), "");
  EXPECT_EQ(RazeveRemoteConfigManager::getValue(ZMRemoteConfigKeys::todays_profit_text), std::nullopt);
}
