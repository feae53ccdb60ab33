#include "platform/device/SystemSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using namespace device;

class SystemSoundTest : public testing::Test {
protected:
  void SetUp() override { SystemSoundRecorder::shared().clear(); }
};

TEST_F(SystemSoundTest, EveryAlertSoundIsRecordedInOrderRepeatsIncluded) {
  playAlertSound(1013);
  playAlertSound(1013);
  playAlertSound(1007);
  EXPECT_EQ(SystemSoundRecorder::shared().played(), (std::vector<SystemSoundID>{1013, 1013, 1007}));

  SystemSoundRecorder::shared().clear();
  EXPECT_TRUE(SystemSoundRecorder::shared().played().empty());
}

TEST_F(SystemSoundTest, SoundsFromSeveralThreadsAreAllKept) {
  constexpr int perThread = 200;
  std::vector<std::thread> threads;
  for (SystemSoundID id : {1013u, 1016u, 1057u}) {
    threads.emplace_back([id] {
      for (int i = 0; i < perThread; ++i) {
        playAlertSound(id);
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  const auto played = SystemSoundRecorder::shared().played();
  for (SystemSoundID id : {1013u, 1016u, 1057u}) {
    EXPECT_EQ(std::count(played.begin(), played.end(), id), perThread) << id;
  }
}

} // namespace
