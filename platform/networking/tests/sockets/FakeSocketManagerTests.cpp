// The scripted socket keeps the real socket's contract, so tests built on it see what the feed will see.
#include "platform/networking/testing/FakeSocketManager.h"
#include "platform/networking/tests/sockets/SocketTestSupport.h"

#include <gtest/gtest.h>

using namespace networking;
using namespace socket_test;
using networking::testing::FakeSocketManager;
using Outcome = FakeSocketManager::ConnectOutcome;
using State = FakeSocketManager::State;

namespace {

class FakeSocketManagerTest : public ::testing::Test {
protected:
  void SetUp() override { socket.setDelegate(recorder); }

  FakeSocketManager socket;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(FakeSocketManagerTest, ConnectReturnsBeforeAnyCallbackThenCarriesMessagesBothWays) {
  socket.connect();
  EXPECT_TRUE(recorder->events().empty());
  EXPECT_EQ(socket.state(), State::opening);

  EXPECT_EQ(socket.deliverPending(), 1u);
  EXPECT_EQ(socket.state(), State::open);
  socket.write(bytes("auth"));
  socket.write(bytes("subscribe"));
  EXPECT_EQ(socket.sentMessages(), (std::vector<foundation::Data>{bytes("auth"), bytes("subscribe")}));

  EXPECT_TRUE(socket.receive(bytes("packet one")));
  EXPECT_TRUE(socket.receive(bytes("packet two")));
  socket.deliverPending();
  const auto events = recorder->events();
  ASSERT_EQ(recorder->kinds(), (std::vector<std::string>{"established", "data", "data"}));
  EXPECT_EQ(events[1].data, bytes("packet one"));
  EXPECT_EQ(events[2].data, bytes("packet two"));
}

TEST_F(FakeSocketManagerTest, ScriptedOpeningsAreUsedInOrderThenTheDefault) {
  socket.scriptConnects({Outcome::fails(SocketManagerError::connectionFailed("refused")), Outcome::holds()});
  socket.connect();
  socket.deliverPending();
  EXPECT_EQ(socket.state(), State::closed);

  socket.connect();
  EXPECT_EQ(socket.deliverPending(), 0u);
  EXPECT_EQ(socket.state(), State::opening);
  EXPECT_TRUE(socket.establish());
  socket.deliverPending();

  EXPECT_TRUE(socket.end(SocketManagerError::closedByServer(1001, "going away")));
  socket.deliverPending();
  socket.connect(); // script used up: opens
  socket.deliverPending();

  const auto events = recorder->events();
  ASSERT_EQ(recorder->kinds(),
            (std::vector<std::string>{"disconnected", "established", "disconnected", "established"}));
  EXPECT_EQ(events[0].error, SocketManagerError::connectionFailed("refused"));
  EXPECT_EQ(events[2].error, SocketManagerError::closedByServer(1001, "going away"));
  EXPECT_EQ(socket.connectCallCount(), 3u);
}

TEST_F(FakeSocketManagerTest, ErrorsChangeNothingAndAnEndIsReportedOnce) {
  socket.write(bytes("early"));
  socket.connect();
  socket.connect();
  socket.deliverPending();
  socket.connect();
  socket.reportError(SocketManagerError::connectionLost("blip"));
  socket.deliverPending();
  EXPECT_EQ(socket.state(), State::open);
  EXPECT_TRUE(socket.sentMessages().empty());

  socket.end(SocketManagerError::connectionLost("reset"));
  socket.end(SocketManagerError::connectionLost("reset again"));
  socket.deliverPending();
  EXPECT_FALSE(socket.receive(bytes("late")));

  // The scripted opening was on its way before the second connect() was refused.
  ASSERT_EQ(recorder->kinds(),
            (std::vector<std::string>{"error", "established", "error", "error", "error", "disconnected"}));
  const auto events = recorder->events();
  EXPECT_EQ(events[0].error, SocketManagerError::notConnected());
  EXPECT_EQ(events[2].error, SocketManagerError::alreadyConnected());
  EXPECT_EQ(events[3].error, SocketManagerError::alreadyConnected());
  EXPECT_EQ(events[5].error, SocketManagerError::connectionLost("reset"));
}

TEST_F(FakeSocketManagerTest, ClientDisconnectReportsClosedByClientOrNothingAndDropsWhatWasOnItsWay) {
  for (const bool reports : {true, false}) {
    SCOPED_TRACE(reports ? "reported" : "silent");
    auto events = std::make_shared<Recorder>();
    FakeSocketManager fake;
    fake.setDelegate(events);
    fake.setReportsClientClose(reports);
    fake.connect();
    fake.deliverPending();
    fake.receive(bytes("in flight"));
    fake.disconnect();
    fake.disconnect(); // already closed: nothing
    fake.deliverPending();
    EXPECT_EQ(fake.state(), State::closed);
    EXPECT_EQ(fake.disconnectCallCount(), 2u);
    if (reports) {
      ASSERT_EQ(events->kinds(), (std::vector<std::string>{"established", "disconnected"}));
      EXPECT_EQ(events->events()[1].error, SocketManagerError::closedByClient());
    } else {
      EXPECT_EQ(events->kinds(), std::vector<std::string>{"established"});
    }
  }
}

TEST_F(FakeSocketManagerTest, DisconnectDuringAnOpeningCancelsItsPendingOutcome) {
  socket.connect();
  socket.disconnect();
  socket.deliverPending();
  EXPECT_EQ(socket.state(), State::closed);
  EXPECT_EQ(recorder->kinds(), std::vector<std::string>{"disconnected"});
}

TEST(FakeSocketManagerExecutorTest, CallbacksRunThroughTheGivenExecutor) {
  std::vector<std::function<void()>> queued;
  FakeSocketManager socket([&](std::function<void()> work) { queued.push_back(std::move(work)); });
  auto recorder = std::make_shared<Recorder>();
  socket.setDelegate(recorder);
  socket.connect();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(socket.deliverPending(), 0u); // nothing waits inside the fake

  std::thread other([&] { queued[0](); });
  const auto otherID = other.get_id();
  other.join();
  ASSERT_EQ(recorder->kinds(), std::vector<std::string>{"established"});
  EXPECT_EQ(recorder->events()[0].thread, otherID);
}

} // namespace
