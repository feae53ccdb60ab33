#include "Razeve/MarketTimer/EQMarketStatusAppHandler.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/ui/Application.h"

#include "Razeve/tests/Support/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using networking::HTTPMethod;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;
using razeve::EQMarketStatusAppHandler;
using vevirir::MarketResModel;

namespace {

constexpr const char* statusPath = "/exchange/mkt/v2/status";
constexpr const char* nseOpen = R"([{"exchange":"NSE","segment":"E","status":1,"message":"Market is open"}])";
constexpr const char* bothClosed =
    R"([{"exchange":"NSE","segment":"E","status":2},{"exchange":"BSE","segment":"E","status":2}])";

/// The exchange and status of every element of each list a subscriber received.
using Lists = std::vector<std::vector<std::string>>;

class EQMarketStatusAppHandlerTest : public ::testing::Test {
protected:
  void SetUp() override {
    foundation::RunLoop::main().drain();
    razeve::test::configureTestAPIClient();
  }
  void TearDown() override {
    foundation::RunLoop::main().drain();
    networking::APIClient::resetForTesting();
  }

  std::shared_ptr<EQMarketStatusAppHandler> makeHandler() {
    return EQMarketStatusAppHandler::make(std::make_shared<vorara::AnyService>(fake_), center_, feed_.asObservable());
  }
  /// Subscribes and records every list as "EXCHANGE:status" texts.
  void watch(const std::shared_ptr<EQMarketStatusAppHandler>& handler, Lists& into) {
    handler->marketStatusStream()
        .subscribe([&into](const std::vector<MarketResModel>& list) {
          std::vector<std::string> row;
          for (const auto& m : list) {
            row.push_back(m.exchange.value_or("?") + ":" + std::to_string(m.status.value_or(-1)));
          }
          into.push_back(row);
        })
        .disposed(bag_);
  }
  std::size_t requestCount() const { return fake_->capturedRequests().size(); }
  void settle() { foundation::RunLoop::main().drain(); }

  foundation::ScopedVirtualClock clock_;
  std::shared_ptr<FakeAPIClient> fake_ = std::make_shared<FakeAPIClient>();
  foundation::NotificationCenter center_;
  rx::ReplaySubject<rx::Unit> feed_{1};
  rx::DisposeBag bag_;
};

} // namespace

TEST_F(EQMarketStatusAppHandlerTest, SubscribersGetNothingBeforeTheFirstSuccessThenTheLatestList) {
  fake_->stub(HTTPMethod::get, statusPath, FakeReply::json(200, nseOpen));
  const auto handler = makeHandler();
  Lists early;
  watch(handler, early);
  EXPECT_TRUE(early.empty());
  EXPECT_EQ(requestCount(), 0u);

  handler->didFinishLaunchingWithOptions();
  settle();
  EXPECT_EQ(early, (Lists{{"NSE:1"}}));

  fake_->stub(HTTPMethod::get, statusPath, FakeReply::json(200, bothClosed));
  center_.post(ui::Application::willEnterForegroundNotification);
  settle();
  EXPECT_EQ(early, (Lists{{"NSE:1"}, {"NSE:2", "BSE:2"}}));

  Lists late;
  watch(handler, late);
  EXPECT_EQ(late, (Lists{{"NSE:2", "BSE:2"}}));
  EXPECT_EQ(fake_->capturedRequests().at(0).httpMethod, "GET");
}

TEST_F(EQMarketStatusAppHandlerTest, EachRefreshMakesAtMostThreeAttempts) {
  struct Case {
    const char* name;
    std::vector<FakeReply> replies;
    std::size_t requests;
    Lists published;
  };
  const std::vector<Case> cases{
      {"first attempt succeeds", {FakeReply::json(200, bothClosed)}, 1, {{"NSE:2", "BSE:2"}}},
      {"third attempt succeeds",
       {FakeReply::timeout(), FakeReply::json(500, "{}"), FakeReply::json(200, bothClosed)},
       3,
       {{"NSE:2", "BSE:2"}}},
      {"three failures keep the last list",
       {FakeReply::timeout(), FakeReply::noConnection(), FakeReply::json(200, R"({"not":"a list"})"),
        FakeReply::json(200, bothClosed)},
       3,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake_ = std::make_shared<FakeAPIClient>();
    fake_->enqueue(FakeReply::json(200, nseOpen));
    const auto handler = makeHandler();
    handler->didFinishLaunchingWithOptions();
    settle();
    Lists lists;
    watch(handler, lists);

    for (const auto& reply : c.replies) {
      fake_->enqueue(reply);
    }
    handler->didFinishLaunchingWithOptions();
    settle();
    EXPECT_EQ(requestCount(), 1 + c.requests);
    Lists expected{{"NSE:1"}};
    expected.insert(expected.end(), c.published.begin(), c.published.end());
    EXPECT_EQ(lists, expected);
  }
}

TEST_F(EQMarketStatusAppHandlerTest, ABurstOfFeedPacketsRefreshesOnceAtOnceAndOnceAtTheWindowsEnd) {
  fake_->stub(HTTPMethod::get, statusPath, FakeReply::json(200, nseOpen));
  const auto handler = makeHandler();
  for (int i = 0; i < 5; ++i) {
    feed_.onNext(rx::Unit{});
    clock_->advance(20ms);
    settle();
  }
  EXPECT_EQ(requestCount(), 1u);
  clock_->advance(699ms);
  settle();
  EXPECT_EQ(requestCount(), 1u);
  clock_->advance(1ms);
  settle();
  EXPECT_EQ(requestCount(), 2u);
  clock_->advance(5s);
  settle();
  EXPECT_EQ(requestCount(), 2u);
}

TEST_F(EQMarketStatusAppHandlerTest, AFeedPacketSeenBeforeCreationTriggersARefresh) {
  fake_->stub(HTTPMethod::get, statusPath, FakeReply::json(200, nseOpen));
  feed_.onNext(rx::Unit{});
  const auto handler = makeHandler();
  settle();
  EXPECT_EQ(requestCount(), 1u);
}

TEST_F(EQMarketStatusAppHandlerTest, ALoginAbandonsTheRequestInFlight) {
  fake_->setHoldReplies(true);
  fake_->enqueue(FakeReply::json(200, bothClosed));
  fake_->enqueue(FakeReply::json(200, nseOpen));
  const auto handler = makeHandler();
  Lists lists;
  watch(handler, lists);

  handler->didFinishLaunchingWithOptions();
  settle();
  center_.post(razeve::loginSuccessfulNotification);
  settle();
  EXPECT_EQ(requestCount(), 2u);
  EXPECT_EQ(fake_->cancelledCount(), 1u);
  fake_->deliverPending();
  settle();
  EXPECT_EQ(lists, (Lists{{"NSE:1"}}));
}
