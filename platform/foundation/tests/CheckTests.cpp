#include "platform/foundation/Check.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

#ifndef NDEBUG
TEST(CheckDeathTest, FailedCheckAbortsNamingTheCondition) {
  int value = 1;
  EXPECT_DEATH(DUDUV_DCHECK(value == 2), "check failed: value == 2");
}

TEST(CheckDeathTest, MainThreadCheckAbortsOffTheMainThread) {
  EXPECT_DEATH(
      {
        std::thread worker([] { DUDUV_DCHECK_MAIN_THREAD(); });
        worker.join();
      },
      "main-thread-only code called off the main thread");
}
#endif

TEST(CheckTest, PassingChecksDoNothing) {
  int calls = 0;
  DUDUV_DCHECK(++calls == 1);
  DUDUV_DCHECK_MAIN_THREAD();
#ifndef NDEBUG
  EXPECT_EQ(calls, 1);
#else
  EXPECT_EQ(calls, 0);
#endif
}

} // namespace
