#include "platform/analytics/ZASignal.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/CompilerWarnings.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <limits>

namespace {

using namespace analytics;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* secret = "s3cr3t-signal-key-4711";
constexpr const char* endpoint = "https://signals.staging.example.com";

// Records every batch; answers with `delivered`, at once or when the test says so.
class RecordingDispatcher : public SignalDispatcher {
public:
  void dispatch(const SignalBatch& batch, std::function<void(bool)> completion) override {
    batches.push_back(batch);
    if (holdReplies) {
      held.push_back(std::move(completion));
    } else {
      completion(delivered);
    }
  }

  std::vector<json> bodies() const {
    std::vector<json> result;
    for (const auto& batch : batches) {
      result.push_back(json::parse(batch.json));
    }
    return result;
  }

  bool delivered = true;
  bool holdReplies = false;
  std::vector<SignalBatch> batches;
  std::vector<std::function<void(bool)>> held;
};

class ZASignalTest : public testing::Test {
protected:
  void SetUp() override {
    manager().reset();
    manager().setDispatcher(dispatcher);
  }
  void TearDown() override { manager().reset(); }

  static ZASignalManager& manager() { return ZASignalManager::shared(); }

  void start(int upload, int capture, bool logging = false, double interval = 10.0) {
    manager().initializeSignalSession("ios-money", secret, endpoint, logging, DispatchStrategy::intervalBased(interval),
                                      upload, capture, ZABuildType::debug);
  }

  static std::shared_ptr<ZASignalLog> log(const std::string& screen) {
    auto made = ZASignalLog::make("openScreen", foundation::Nanos(1'767'583'800'123'000'000), {{"screenName", screen}},
                                  "DEVICE-1", "42");
    made->setDeviceAdvertisementId(std::string(36, '0'));
    return made;
  }

  static std::vector<std::string> screens(const json& body) {
    std::vector<std::string> names;
    for (const auto& entry : body["logs"]) {
      names.push_back(entry["payload"]["screenName"]);
    }
    return names;
  }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<RecordingDispatcher> dispatcher = std::make_shared<RecordingDispatcher>();
};

TEST(ZASignalLogTest, IsNotMadeWithoutEventTypeOrDeviceOrAJSONForm) {
  struct Case {
    std::string type;
    std::string device;
    bool made;
  };
  const std::vector<Case> cases{
      {"custom_event", "D", true}, {"", "D", false}, {"openScreen", "", false}, {"openScreen", "D\xff", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZASignalLog::make(c.type, {}, {}, c.device, std::nullopt) != nullptr, c.made)
        << c.type << "/" << c.device;
  }
  EXPECT_EQ(ZASignalLog::make("custom_event", {}, {{"v", std::numeric_limits<double>::infinity()}}, "D", "1"), nullptr);
}

TEST(ZASignalLogTest, JSONKeepsNumbersAsNumbersAndLeavesAbsentIdentifiersOut) {
  using Object = foundation::JSONValue::Object;
  using Array = foundation::JSONValue::Array;
  Object promotion{{"creative", "banner"}, {"id", 17}, {"name", "Stocks"}};
  auto made = ZASignalLog::make(
      "promotionClick", foundation::Nanos(1'500'000'000),
      {{"ecommerce", Object{{"promoClick", Object{{"promotions", Array{promotion}}}}}}, {"event_label6", 7}},
      "DEVICE-1", std::nullopt);
  ASSERT_NE(made, nullptr);
  const json object = json::parse(*made->toJSONValue().serialized());
  EXPECT_EQ(object["timestamp"], 1500);
  EXPECT_EQ(object["payload"]["event_label6"], 7);
  EXPECT_EQ(object["payload"]["ecommerce"]["promoClick"]["promotions"][0]["id"], 17);
  EXPECT_EQ(object["payload"]["ecommerce"]["promoClick"]["promotions"][0]["creative"], "banner");
  EXPECT_FALSE(object.contains("customerID"));
  EXPECT_FALSE(object.contains("deviceAdvertisementId"));
}

TEST_F(ZASignalTest, SessionKeepsItsSettingsAndSanitisesBatchSizes) {
  start(10, 2000);
  auto settings = manager().sessionSettings();
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->clientId, "ios-money");
  EXPECT_EQ(settings->signalEndpointDomain, endpoint);
  EXPECT_FALSE(settings->loggingEnabled);
  EXPECT_EQ(settings->dispatchStrategy, DispatchStrategy::intervalBased(10.0));
  EXPECT_EQ(settings->maxBatchSizeToUpload, 10);
  EXPECT_EQ(settings->maxBatchSizeToCapture, 2000);
  EXPECT_EQ(settings->buildType, ZABuildType::debug);

  start(0, -5);
  settings = manager().sessionSettings();
  EXPECT_EQ(settings->maxBatchSizeToUpload, 1);
  EXPECT_EQ(settings->maxBatchSizeToCapture, 1);
}

TEST_F(ZASignalTest, FullBatchesGoAtOnceAndFlushSendsTheRest) {
  start(3, 100);
  for (int i = 0; i < 7; ++i) {
    // g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329,
    // 105651).
    DUDUV_GCC12_FALSE_POSITIVES_BEGIN
    manager().push(log("s" + std::to_string(i)));
    DUDUV_GCC12_FALSE_POSITIVES_END
  }
  ASSERT_EQ(dispatcher->batches.size(), 2u);
  EXPECT_EQ(manager().pendingCount(), 1u);
  manager().flush();
  const auto bodies = dispatcher->bodies();
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(screens(bodies[0]), (std::vector<std::string>{"s0", "s1", "s2"}));
  EXPECT_EQ(screens(bodies[1]), (std::vector<std::string>{"s3", "s4", "s5"}));
  EXPECT_EQ(screens(bodies[2]), (std::vector<std::string>{"s6"}));
  EXPECT_EQ(dispatcher->batches[2].logCount, 1u);
  EXPECT_EQ(dispatcher->batches[0].endpoint, endpoint);
  EXPECT_EQ(bodies[0]["clientId"], "ios-money");
  EXPECT_EQ(bodies[0]["buildType"], "debug");
  const auto& first = bodies[0]["logs"][0];
  EXPECT_EQ(first["eventType"], "openScreen");
  EXPECT_EQ(first["deviceID"], "DEVICE-1");
  EXPECT_EQ(first["customerID"], "42");
  EXPECT_EQ(first["deviceAdvertisementId"], std::string(36, '0'));
  EXPECT_EQ(first["timestamp"], 1'767'583'800'123LL);
  EXPECT_EQ(manager().pendingCount(), 0u);
}

TEST_F(ZASignalTest, TheIntervalSendsWhatIsCapturedInBatchesOfTheUploadSize) {
  start(2, 100);
  for (int i = 0; i < 5; ++i) {
    // g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329,
    // 105651).
    DUDUV_GCC12_FALSE_POSITIVES_BEGIN
    manager().push(log("s" + std::to_string(i)));
    DUDUV_GCC12_FALSE_POSITIVES_END
  }
  EXPECT_EQ(dispatcher->batches.size(), 2u); // two full batches at once, s4 waits
  manager().push(log("s5"));                 // completes a third
  manager().push(log("s6"));
  ASSERT_EQ(dispatcher->batches.size(), 3u);
  EXPECT_EQ(screens(dispatcher->bodies()[2]), (std::vector<std::string>{"s4", "s5"}));
  clock->advance(9.9);
  EXPECT_EQ(dispatcher->batches.size(), 3u);
  clock->advance(0.1);
  ASSERT_EQ(dispatcher->batches.size(), 4u);
  EXPECT_EQ(screens(dispatcher->bodies()[3]), std::vector<std::string>{"s6"});
  clock->advance(10.0); // nothing captured: nothing sent
  EXPECT_EQ(dispatcher->batches.size(), 4u);
}

TEST_F(ZASignalTest, LogsPushedBeforeTheSessionGoOutUnderIt) {
  manager().push(log("early"));
  manager().flush();
  EXPECT_TRUE(dispatcher->batches.empty());
  EXPECT_EQ(manager().pendingCount(), 1u);
  start(10, 100);
  manager().flush();
  ASSERT_EQ(dispatcher->batches.size(), 1u);
  EXPECT_EQ(screens(dispatcher->bodies()[0]), std::vector<std::string>{"early"});
}

TEST_F(ZASignalTest, AnUndeliveredBatchIsKeptAndGoesFirstNextTime) {
  start(2, 100);
  dispatcher->delivered = false;
  manager().push(log("a"));
  manager().push(log("b"));
  EXPECT_EQ(manager().pendingCount(), 2u);
  dispatcher->delivered = true;
  manager().push(log("c"));
  manager().flush();
  const auto bodies = dispatcher->bodies();
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(screens(bodies[1]), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(screens(bodies[2]), std::vector<std::string>{"c"});
}

TEST_F(ZASignalTest, RepliesOfAnEndedSessionAreIgnored) {
  dispatcher->holdReplies = true;
  start(1, 100);
  manager().push(log("a"));
  ASSERT_EQ(dispatcher->held.size(), 1u);
  manager().reset();
  dispatcher->held[0](false);
  EXPECT_EQ(manager().pendingCount(), 0u);
}

TEST_F(ZASignalTest, AFullCaptureDropsTheOldestLogs) {
  manager().setDispatcher(nullptr); // nothing goes out
  start(2, 3);
  for (int i = 0; i < 5; ++i) {
    // g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329,
    // 105651).
    DUDUV_GCC12_FALSE_POSITIVES_BEGIN
    manager().push(log("s" + std::to_string(i)));
    DUDUV_GCC12_FALSE_POSITIVES_END
  }
  EXPECT_EQ(manager().pendingCount(), 3u);
  EXPECT_EQ(manager().droppedCount(), 2u);
  manager().setDispatcher(dispatcher);
  manager().flush();
  const auto bodies = dispatcher->bodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(screens(bodies[0]), (std::vector<std::string>{"s2", "s3"}));
  EXPECT_EQ(screens(bodies[1]), std::vector<std::string>{"s4"});
}

TEST_F(ZASignalTest, TheSecretKeyNeverAppearsInLogLinesOrBatchesButSignsThem) {
  std::vector<std::string> lines;
  manager().setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  start(1, 2, /*logging=*/true);
  dispatcher->delivered = false;
  manager().push(log("a"));
  dispatcher->delivered = true;
  manager().push(log("b"));
  manager().push(log("c"));
  manager().flush();

  ASSERT_GE(lines.size(), 4u);
  EXPECT_NE(lines[0].find("session started"), std::string::npos);
  for (const auto& line : lines) {
    EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
  ASSERT_FALSE(dispatcher->batches.empty());
  for (const auto& batch : dispatcher->batches) {
    EXPECT_EQ(batch.json.find(secret), std::string::npos);
    EXPECT_EQ(batch.endpoint.find(secret), std::string::npos);
    ASSERT_EQ(batch.signature.size(), 64u);
    // The endpoint, knowing the key, can check the sender.
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(secret), std::strlen(secret));
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(batch.json.data()), batch.json.size());
    crypto_auth_hmacsha256_final(&state, mac);
    char hex[sizeof mac * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
    EXPECT_EQ(batch.signature, hex);
  }
}

TEST_F(ZASignalTest, WithoutLoggingNothingIsWritten) {
  std::vector<std::string> lines;
  manager().setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  start(1, 10, /*logging=*/false);
  manager().push(log("a"));
  EXPECT_EQ(dispatcher->batches.size(), 1u);
  EXPECT_TRUE(lines.empty());
}

} // namespace
