#include "platform/foundation/OperationQueue.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace foundation;
using namespace std::chrono_literals;

namespace {

constexpr auto patience = 20s;

// Shared record of what operations did, with waits on conditions (never sleeps).
struct Journal {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> events;
  int active = 0;
  int maxActive = 0;
  bool open = false; // gate that held operations wait for

  void log(const std::string& event) {
    std::lock_guard lock(mutex);
    events.push_back(event);
    changed.notify_all();
  }
  template <class Predicate>
  bool waitFor(Predicate predicate) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, patience, [&] { return predicate(); });
  }
  void release() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  // Body of an operation that stays running until the gate opens.
  void heldWork(const std::string& name) {
    std::unique_lock lock(mutex);
    events.push_back(name);
    maxActive = std::max(maxActive, ++active);
    changed.notify_all();
    changed.wait_for(lock, patience, [&] { return open; });
    --active;
    changed.notify_all();
  }
  std::vector<std::string> snapshot() {
    std::lock_guard lock(mutex);
    return events;
  }
};

// Finishes only when told to, from whichever thread tells it.
class ManualOperation : public AsyncOperation {
public:
  ManualOperation(std::shared_ptr<Journal> journal, std::string name)
      : journal_(std::move(journal)), name_(std::move(name)) {}
  void main() override { journal_->log(name_ + " started"); }

private:
  std::shared_ptr<Journal> journal_;
  std::string name_;
};

class OperationQueueTest : public ::testing::Test {
protected:
  void SetUp() override { RunLoop::main().drain(); }
  void TearDown() override { RunLoop::main().drain(); }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

} // namespace

TEST_F(OperationQueueTest, RunsAtMostMaxConcurrentOperationsAtOnce) {
  OperationQueue queue("limited");
  EXPECT_EQ(queue.maxConcurrentOperationCount(), OperationQueue::defaultMaxConcurrentOperationCount);
  queue.setMaxConcurrentOperationCount(2);
  for (int i = 0; i < 6; ++i) {
    queue.addOperation([journal = journal, i] { journal->heldWork("op" + std::to_string(i)); });
  }

  ASSERT_TRUE(journal->waitFor([&] { return journal->active == 2; })); // two really run together
  auto started = journal->snapshot();
  std::sort(started.begin(), started.end());
  EXPECT_EQ(started, (std::vector<std::string>{"op0", "op1"})); // the first two added, nothing more
  EXPECT_EQ(queue.operationCount(), 6u);

  journal->release();
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_EQ(queue.operationCount(), 0u);
  EXPECT_EQ(journal->maxActive, 2);
  EXPECT_EQ(journal->snapshot().size(), 6u);
}

TEST_F(OperationQueueTest, AsyncOperationKeepsItsSlotUntilItFinishes) {
  OperationQueue queue("serial");
  queue.setMaxConcurrentOperationCount(1);
  auto first = std::make_shared<ManualOperation>(journal, "first");
  auto second = std::make_shared<ManualOperation>(journal, "second");
  first->setCompletionBlock([journal = journal] { journal->log("first completed"); });
  queue.addOperation(first);
  queue.addOperation(second);

  ASSERT_TRUE(journal->waitFor([&] { return !journal->events.empty(); }));
  EXPECT_TRUE(first->isExecuting());
  EXPECT_FALSE(first->isFinished());
  EXPECT_FALSE(second->isExecuting()); // main() has returned, but the slot is still taken
  EXPECT_EQ(queue.operationCount(), 2u);

  std::thread([first] { first->finish(); }).join();
  ASSERT_TRUE(journal->waitFor([&] { return journal->events.size() == 3; }));
  EXPECT_TRUE(first->isFinished());
  EXPECT_FALSE(first->isExecuting());
  EXPECT_EQ(journal->snapshot(), (std::vector<std::string>{"first started", "first completed", "second started"}));

  second->finish();
  second->finish(); // a second call is ignored
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_TRUE(second->isFinished());
}

TEST_F(OperationQueueTest, DependenciesRunFirstEvenAcrossQueues) {
  OperationQueue queue("dependent");
  OperationQueue other("other");
  auto fetch = std::make_shared<BlockOperation>([journal = journal] { journal->log("fetch"); });
  auto parse = std::make_shared<BlockOperation>([journal = journal] { journal->log("parse"); });
  auto show = std::make_shared<BlockOperation>([journal = journal] { journal->log("show"); });
  parse->addDependency(fetch);
  show->addDependency(parse);
  EXPECT_FALSE(show->isReady());
  EXPECT_EQ(show->dependencies(), (std::vector<std::shared_ptr<Operation>>{parse}));

  queue.addOperation(show);
  queue.addOperation(parse);
  other.setSuspended(true);
  other.addOperation(fetch);
  EXPECT_TRUE(other.isSuspended());
  EXPECT_EQ(queue.operationCount(), 2u);

  other.setSuspended(false);
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_EQ(journal->snapshot(), (std::vector<std::string>{"fetch", "parse", "show"}));
}

TEST_F(OperationQueueTest, DependencyOnAFinishedOperationDoesNotHold) {
  auto done = std::make_shared<BlockOperation>([] {});
  done->start();
  ASSERT_TRUE(done->isFinished());
  OperationQueue queue;
  auto later = std::make_shared<BlockOperation>([journal = journal] { journal->log("later"); });
  later->addDependency(done);
  queue.addOperations({later}, true);
  EXPECT_EQ(journal->snapshot(), (std::vector<std::string>{"later"}));
}

TEST_F(OperationQueueTest, CancelledOperationsFinishWithoutRunning) {
  OperationQueue queue;
  queue.setSuspended(true);
  auto blocker = std::make_shared<ManualOperation>(journal, "never finishes");
  auto waiting = std::make_shared<BlockOperation>([journal = journal] { journal->log("waiting ran"); });
  waiting->addDependency(blocker); // cancelling lets it go without its dependency
  waiting->setCompletionBlock([journal = journal] { journal->log("waiting completed"); });
  auto plain = std::make_shared<BlockOperation>([journal = journal] { journal->log("plain ran"); });
  queue.addOperation(waiting);
  queue.addOperation(plain);

  queue.cancelAllOperations();
  EXPECT_TRUE(waiting->isCancelled());
  EXPECT_TRUE(waiting->isReady());
  queue.setSuspended(false);
  queue.waitUntilAllOperationsAreFinished();

  EXPECT_TRUE(waiting->isFinished());
  EXPECT_TRUE(plain->isFinished());
  EXPECT_EQ(journal->snapshot(), (std::vector<std::string>{"waiting completed"}));
}

TEST_F(OperationQueueTest, RunningOperationSeesCancellation) {
  OperationQueue queue;
  struct Polling : Operation {
    std::shared_ptr<Journal> journal;
    void main() override {
      journal->log("running");
      std::unique_lock lock(journal->mutex);
      journal->changed.wait_for(lock, patience, [&] { return isCancelled(); });
      journal->events.push_back(isCancelled() ? "saw cancel" : "timed out");
    }
  };
  auto operation = std::make_shared<Polling>();
  operation->journal = journal;
  queue.addOperation(operation);
  ASSERT_TRUE(journal->waitFor([&] { return !journal->events.empty(); }));

  queue.cancelAllOperations();
  {
    std::lock_guard lock(journal->mutex); // wakes the operation to look again
    journal->changed.notify_all();
  }
  operation->waitUntilFinished();
  EXPECT_EQ(journal->snapshot(), (std::vector<std::string>{"running", "saw cancel"}));
}

TEST_F(OperationQueueTest, AddingAnOperationTwiceThrows) {
  OperationQueue queue;
  queue.setSuspended(true);
  auto operation = std::make_shared<BlockOperation>([] {});
  queue.addOperation(operation);
  EXPECT_THROW(queue.addOperation(operation), std::invalid_argument);
  OperationQueue other;
  EXPECT_THROW(other.addOperation(operation), std::invalid_argument);
  EXPECT_THROW(queue.addOperation(std::shared_ptr<Operation>()), std::invalid_argument);
  queue.setSuspended(false);
  queue.waitUntilAllOperationsAreFinished();
}

TEST_F(OperationQueueTest, MainQueueRunsOperationsOnTheMainRunLoopOneAtATime) {
  const auto& main = OperationQueue::main();
  EXPECT_EQ(main->maxConcurrentOperationCount(), 1);
  std::vector<std::string> ran;
  auto async = std::make_shared<ManualOperation>(journal, "async");
  main->addOperation([&] { ran.push_back(isMainThread() ? "a on main" : "a elsewhere"); });
  main->addOperation(async);
  main->addOperation([&] { ran.push_back("b"); });
  EXPECT_TRUE(ran.empty()); // a later turn of the run loop

  RunLoop::main().drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"a on main"}));
  EXPECT_EQ(journal->snapshot(), (std::vector<std::string>{"async started"}));

  DispatchQueue::global()->async([async] { async->finish(); });
  main->waitUntilAllOperationsAreFinished(); // turns the run loop while it waits
  EXPECT_EQ(ran, (std::vector<std::string>{"a on main", "b"}));
}
