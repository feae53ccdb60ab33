// The watchlist endpoints over loopback: the seeded watchlists, management with its limits and errors, the owner
// check and persistence across a restart.
#include "sandbox/tests/SandboxTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace sandbox;
using namespace sandbox::testing;

namespace {

class WatchlistTest : public ::testing::Test {
protected:
  void SetUp() override {
    port = backend.start();
    session = Session{backend.fixtures().demoUser.userID, backend.fixtures().demoUser.accessToken};
  }

  Reply send(http::verb method, const std::string& path, const json& body = nullptr) {
    return call(port, method, std::string(WatchlistService::base) + path, body.is_null() ? "" : body.dump(),
                session.headers());
  }
  json watchlists() { return send(http::verb::get, "?verbose=0").body["data"]; }
  std::vector<std::string> names() {
    std::vector<std::string> result;
    const json data = watchlists();
    for (const auto& watchlist : data["watchlists"]) {
      result.push_back(watchlist["name"]);
    }
    return result;
  }
  static std::string code(const Reply& reply) { return reply.body["meta"].value("code", ""); }
  static std::string message(const Reply& reply) { return reply.body["meta"].value("message", ""); }

  TestClock clock;
  Sandbox backend{*loadFixtures(defaultFixturesFolder()), {}, quickSettings(clock)};
  std::uint16_t port = 0;
  Session session;
};

TEST_F(WatchlistTest, TheDemoUserHasNSEAndBSEScripsAndAnIndexInEveryFormTheAppReads) {
  const json data = watchlists();
  ASSERT_GE(data["watchlists"].size(), 2u);
  EXPECT_EQ(data["watchlist_count"], data["watchlists"].size());
  std::set<std::string> exchanges;
  bool index = false;
  for (const auto& watchlist : data["watchlists"]) {
    EXPECT_EQ(watchlist["security_count"], watchlist["securities"].size());
    ASSERT_EQ(watchlist["stocks"].size(), watchlist["securities"].size());
    for (std::size_t i = 0; i < watchlist["securities"].size(); ++i) {
      const auto& scrip = watchlist["securities"][i];
      EXPECT_EQ(watchlist["stocks"][i]["id"], scrip["id"]);
      for (const char* key : {"id", "name", "exchange", "segment", "security_id", "lot_size", "instrument_type"}) {
        EXPECT_TRUE(scrip.contains(key)) << key << " of " << scrip;
      }
      EXPECT_TRUE(scrip["id"].is_string());
      EXPECT_TRUE(scrip["security_id"].is_number_integer());
      exchanges.insert(scrip["exchange"]);
      if (scrip["instrument_type"] == "I") {
        index = true;
      } else {
        EXPECT_EQ(scrip["isin"].get<std::string>().size(), 12u) << scrip;
      }
    }
  }
  EXPECT_TRUE(exchanges.contains("NSE") && exchanges.contains("BSE"));
  EXPECT_TRUE(index);

  const auto first = data["watchlists"][0];
  const auto detail = send(http::verb::get, "/" + std::to_string(first["id"].get<std::int64_t>()) + "/security");
  ASSERT_EQ(detail.status, 200);
  EXPECT_EQ(detail.body["data"]["securities"], first["securities"]);
  EXPECT_EQ(detail.body["data"]["name"], first["name"]);
  EXPECT_EQ(send(http::verb::get, "/999/security").status, 404);
}

TEST_F(WatchlistTest, CreateRenameReorderAndDeleteRoundTrip) {
  const auto created = send(http::verb::post, "", json{{"name", "Pharma"}});
  ASSERT_EQ(created.status, 200) << created.text;
  const json watchlist = created.body["data"]["watchlist"];
  EXPECT_EQ(watchlist["name"], "Pharma");
  EXPECT_EQ(watchlist["security_count"], 0);
  const auto id = watchlist["id"].get<std::int64_t>();
  const std::string path = "/" + std::to_string(id);
  EXPECT_EQ(names().back(), "Pharma");

  EXPECT_EQ(
      send(http::verb::put, path + "/rename", json{{"name", "Pharma & Health"}}).body["data"]["watchlist"]["name"],
      "Pharma & Health");

  std::vector<std::int64_t> order;
  const json before = watchlists();
  for (const auto& w : before["watchlists"]) {
    order.insert(order.begin(), w["id"].get<std::int64_t>());
  }
  EXPECT_EQ(send(http::verb::put, "/reorder", json{{"watchlists", order}}).status, 200);
  EXPECT_EQ(names().front(), "Pharma & Health");
  order.pop_back();
  EXPECT_EQ(send(http::verb::put, "/reorder", json{{"watchlists", order}}).status, 400); // one left out
  order.push_back(order.front());
  EXPECT_EQ(send(http::verb::put, "/reorder", json{{"watchlists", order}}).status, 400); // one twice

  EXPECT_EQ(send(http::verb::delete_, path).status, 200);
  EXPECT_EQ(send(http::verb::delete_, path).status, 404);
  const auto remaining = names();
  EXPECT_EQ(std::count(remaining.begin(), remaining.end(), "Pharma & Health"), 0);
}

TEST_F(WatchlistTest, NamesAndCountsHaveTheirLimits) {
  struct Case {
    const char* name;
    int status;
    const char* message;
  };
  const Case refused[] = {
      {"ab", 400, "Watchlist Name Should be of atleast 3 Characters"},
      {"", 400, "Watchlist Name Should be of atleast 3 Characters"},
      {"My Watchlist", 409, "A watchlist named \"My Watchlist\" already exists"},
  };
  for (const Case& c : refused) {
    const auto reply = send(http::verb::post, "", json{{"name", c.name}});
    EXPECT_EQ(reply.status, c.status) << c.name;
    EXPECT_EQ(message(reply), c.message) << c.name;
  }
  EXPECT_EQ(send(http::verb::post, "", json{{"name", "\xE2\x82\xB9\xE2\x82\xB9\xE2\x82\xB9"}}).status, 200); // "₹₹₹"

  const auto first = watchlists()["watchlists"][0]["id"].get<std::int64_t>();
  EXPECT_EQ(send(http::verb::put, "/" + std::to_string(first) + "/rename", json{{"name", "Banks & Finance"}}).status,
            409);
  EXPECT_EQ(send(http::verb::put, "/" + std::to_string(first) + "/rename", json{{"name", "My Watchlist"}}).status,
            200); // its own name

  while (watchlists()["watchlist_count"] < WatchlistService::maxWatchlists) {
    ASSERT_EQ(send(http::verb::post, "", json{{"name", "List " + std::to_string(names().size())}}).status, 200);
  }
  const auto full = send(http::verb::post, "", json{{"name", "One too many"}});
  EXPECT_EQ(full.status, 400);
  EXPECT_EQ(message(full), "You can add only upto 10 Watchlist");
}

TEST_F(WatchlistTest, ScripsAreAddedAndRemovedByTheirZmlIdUpToFifty) {
  const auto id = send(http::verb::post, "", json{{"name", "Everything"}}).body["data"]["watchlist"]["id"];
  const std::string path = "/" + std::to_string(id.get<std::int64_t>()) + "/security";
  const auto nse = std::to_string(zmlIdOf({"NSE", 10001}));

  EXPECT_EQ(send(http::verb::post, path, json{{"security_id", nse}}).status, 200);
  EXPECT_EQ(code(send(http::verb::post, path, json{{"security_id", nse}})), "WL_SCRIP_PRESENT");
  EXPECT_EQ(send(http::verb::post, path, json{{"security_id", "10001"}}).status, 404);    // a security id is no zml id
  EXPECT_EQ(send(http::verb::post, path, json{{"security_id", 1000010001}}).status, 404); // text, as the app sends
  const auto detail = send(http::verb::get, path).body["data"];
  EXPECT_EQ(detail["security_count"], 1);
  EXPECT_EQ(detail["securities"][0]["id"], nse);
  EXPECT_EQ(detail["securities"][0]["security_id"], 10001);

  EXPECT_EQ(send(http::verb::delete_, path + "/" + nse).status, 200);
  EXPECT_EQ(send(http::verb::delete_, path + "/" + nse).status, 404);

  for (const Scrip& scrip : backend.fixtures().scrips) { // 50 scrips
    ASSERT_EQ(
        send(http::verb::post, path, json{{"security_id", std::to_string(zmlIdOf({scrip.exchange, scrip.securityId}))}})
            .status,
        200);
  }
  const auto full =
      send(http::verb::post, path, json{{"security_id", std::to_string(zmlIdOf({indexExchange, 900001}))}});
  EXPECT_EQ(full.status, 400);
  EXPECT_EQ(message(full), "You can add only upto 50 scrips to a watchlist");
}

TEST_F(WatchlistTest, AnotherUsersWatchlistIsNotFoundAndNoSessionGets401) {
  const DemoUser& other = backend.fixtures().otherUsers.at(0);
  const Session otherSession = signIn(port, other);
  EXPECT_EQ(call(port, http::verb::get, "/marketwatch/api/v1/watchlist?verbose=0", {}, otherSession.headers())
                .body["data"]["watchlist_count"],
            0);
  const auto mine = std::to_string(watchlists()["watchlists"][0]["id"].get<std::int64_t>());
  EXPECT_EQ(
      call(port, http::verb::get, "/marketwatch/api/v1/watchlist/" + mine + "/security", {}, otherSession.headers())
          .status,
      404);
  EXPECT_EQ(call(port, http::verb::delete_, "/marketwatch/api/v1/watchlist/" + mine, {}, otherSession.headers()).status,
            404);
  EXPECT_EQ(call(port, http::verb::get, "/marketwatch/api/v1/watchlist?verbose=0").status, 401);
}

TEST(WatchlistStoreTest, ChangesSurviveARestart) {
  TestClock clock;
  auto settings = persistentSettings(clock, "watchlist-data");
  const auto fixtures = *loadFixtures(defaultFixturesFolder());
  const Session session{fixtures.demoUser.userID, fixtures.demoUser.accessToken};
  const std::string path = WatchlistService::base;
  {
    Sandbox first(fixtures, {}, settings);
    const auto port = first.start();
    ASSERT_EQ(call(port, http::verb::post, path, R"({"name":"Kept"})", session.headers()).status, 200);
    ASSERT_EQ(call(port, http::verb::delete_, path + "/1", {}, session.headers()).status, 200);
  }
  Sandbox second(fixtures, {}, settings);
  const auto port = second.start();
  const auto data = call(port, http::verb::get, path + "?verbose=0", {}, session.headers()).body["data"];
  std::vector<std::string> names;
  for (const auto& watchlist : data["watchlists"]) {
    names.push_back(watchlist["name"]);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Banks & Finance", "Kept"}));
}

} // namespace
