#include "Razeve/Infrastructure/AsynchronousOperation.h"

#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using razeve::AsynchronousOperation;
using razeve::ZMOperation;
using razeve::ZMOperationPerformer;
using razeve::ZMOperationResult;
using State = AsynchronousOperation::State;

namespace {

/// Work that ends on another thread, as a network reply would; counts how many times it ran.
class DetachedWork final : public AsynchronousOperation {
public:
  explicit DetachedWork(std::atomic<int>& runs) : runs_(runs) {}
  void main() override {
    AsynchronousOperation::main();
    if (state() != State::executing) {
      return;
    }
    std::thread([self = std::static_pointer_cast<DetachedWork>(shared_from_this())] {
      ++self->runs_;
      self->setState(State::finished);
    }).detach();
  }

private:
  std::atomic<int>& runs_;
};

/// Every group's results, as the main thread received them.
struct Results {
  std::vector<ZMOperationResult::Kind> kinds;
  bool onMainThread = true;
  ZMOperation::CompletionHandler handler() {
    return [this](const ZMOperationResult& r) {
      kinds.push_back(r.kind);
      onMainThread = onMainThread && foundation::isMainThread();
    };
  }
};

void waitAndDeliver(foundation::OperationQueue& queue) {
  queue.waitUntilAllOperationsAreFinished();
  foundation::RunLoop::main().drain();
}

} // namespace

TEST(AsynchronousOperation, StatesNameTheirObservedKeys) {
  EXPECT_EQ(AsynchronousOperation::keyPath(State::executing), "isExecuting");
  EXPECT_EQ(AsynchronousOperation::stateFromRawValue("Finished"), State::finished);
  EXPECT_EQ(AsynchronousOperation::stateFromRawValue("finished"), std::nullopt);
}

TEST(AsynchronousOperation, EveryWritePostsFourNoticesAroundTheStore) {
  AsynchronousOperation operation;
  std::vector<std::string> notices;
  operation.addStateObserver([&](AsynchronousOperation::Change change, std::string_view key) {
    const bool will = change == AsynchronousOperation::Change::willChange;
    notices.push_back((will ? "will " : "did ") + std::string(key) + " " +
                      std::string(AsynchronousOperation::rawValue(operation.state())));
  });
  operation.setState(State::executing);
  operation.setState(State::executing);
  EXPECT_EQ(notices, (std::vector<std::string>{
                         "will isReady Ready", "will isExecuting Ready", "did isExecuting Executing",
                         "did isReady Executing", "will isExecuting Executing", "will isExecuting Executing",
                         "did isExecuting Executing", "did isExecuting Executing"}));
}

TEST(ZMOperation, AGroupWaitsForWorkThatEndsElsewhereThenReportsSuccessOnTheMainThread) {
  std::atomic<int> runs = 0;
  std::vector<std::shared_ptr<foundation::Operation>> work;
  for (int i = 0; i < 4; ++i) {
    work.push_back(std::make_shared<DetachedWork>(runs));
  }
  Results results;
  foundation::OperationQueue queue;
  auto group = std::make_shared<ZMOperation>(work, results.handler());
  queue.addOperation(group);
  waitAndDeliver(queue);
  EXPECT_EQ(runs, 4);
  EXPECT_TRUE(group->isFinished());
  EXPECT_EQ(group->state(), State::finished);
  EXPECT_EQ(results.kinds, std::vector{ZMOperationResult::Kind::success});
  EXPECT_TRUE(results.onMainThread);
}

TEST(ZMOperation, EmptyOrFailingGroupsStillReportSuccess) {
  Results results;
  foundation::OperationQueue queue;
  queue.addOperation(std::make_shared<ZMOperation>(std::vector<std::shared_ptr<foundation::Operation>>{},
                                                   results.handler()));
  std::vector<std::string> failures;
  auto failing = std::make_shared<foundation::BlockOperation>([&] { failures.push_back("rejected by exchange"); });
  queue.addOperation(std::make_shared<ZMOperation>(std::vector<std::shared_ptr<foundation::Operation>>{failing},
                                                   results.handler()));
  waitAndDeliver(queue);
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(results.kinds, (std::vector{ZMOperationResult::Kind::success, ZMOperationResult::Kind::success}));
}

TEST(ZMOperationPerformer, AGroupCancelledBeforeItStartsNeverRunsNorReports) {
  std::atomic<int> runs = 0;
  auto queue = std::make_shared<foundation::OperationQueue>();
  queue->setSuspended(true);
  ZMOperationPerformer performer({std::make_shared<DetachedWork>(runs)}, queue);
  Results results;
  performer.perform(results.handler());
  performer.cancel();
  queue->setSuspended(false);
  waitAndDeliver(*queue);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(results.kinds.empty());
}
