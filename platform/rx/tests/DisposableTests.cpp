#include "platform/rx/Disposable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using rx::CompositeDisposable;
using rx::Disposable;
using rx::DisposeBag;
using rx::SerialDisposable;

TEST(DisposableTest, RunsItsActionOnceEvenWhenDisposedFromManyThreads) {
  std::atomic<int> runs{0};
  auto d = Disposable::create([&] { ++runs; });
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([d] {
      for (int k = 0; k < 100; ++k)
        d.dispose();
    });
  for (auto& t : threads)
    t.join();
  EXPECT_EQ(runs.load(), 1);
  EXPECT_TRUE(d.isDisposed());
}

TEST(DisposableTest, EmptyDisposableDoesNothing) {
  Disposable d;
  d.dispose();
  EXPECT_FALSE(d.isDisposed());
}

TEST(DisposeBagTest, DisposesOnDestructionAndWhenReplacedByANewBag) {
  int disposed = 0;
  {
    DisposeBag bag;
    Disposable::create([&] { ++disposed; }).disposed(bag);
    Disposable::create([&] { ++disposed; }).disposed(bag);
    EXPECT_EQ(disposed, 0);
  }
  EXPECT_EQ(disposed, 2);

  DisposeBag bag;
  Disposable::create([&] { ++disposed; }).disposed(bag);
  bag = DisposeBag();
  EXPECT_EQ(disposed, 3);
  Disposable::create([&] { ++disposed; }).disposed(bag); // the new bag works as usual
  EXPECT_EQ(disposed, 3);
}

TEST(CompositeDisposableTest, DisposesAllInInsertionOrderAndLaterInsertsAtOnce) {
  std::vector<int> order;
  CompositeDisposable group;
  group.insert(Disposable::create([&] { order.push_back(1); }));
  auto key = group.insert(Disposable::create([&] { order.push_back(2); }));
  group.insert(Disposable::create([&] { order.push_back(3); }));
  group.remove(key);
  EXPECT_EQ(order, (std::vector<int>{2}));
  EXPECT_EQ(group.count(), 2u);

  group.dispose();
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
  group.insert(Disposable::create([&] { order.push_back(4); }));
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4}));
  EXPECT_TRUE(group.isDisposed());
}

TEST(SerialDisposableTest, ReplacingDisposesThePreviousAndAfterDisposalEveryNewOne) {
  std::vector<int> order;
  SerialDisposable serial;
  serial.setDisposable(Disposable::create([&] { order.push_back(1); }));
  serial.setDisposable(Disposable::create([&] { order.push_back(2); }));
  EXPECT_EQ(order, (std::vector<int>{1}));
  serial.asDisposable().dispose();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  serial.setDisposable(Disposable::create([&] { order.push_back(3); }));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
