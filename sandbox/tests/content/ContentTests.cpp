// The static host's info-card files and the web host's pages over loopback.
#include "sandbox/tests/SandboxTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using namespace sandbox;
using namespace sandbox::testing;

namespace {

class ContentTest : public ::testing::Test {
protected:
  void SetUp() override { port = backend.start(); }

  TestClock clock;
  Sandbox backend{*loadFixtures(defaultFixturesFolder()), {}, quickSettings(clock)};
  std::uint16_t port = 0;
};

TEST_F(ContentTest, InfoCardFilesNameOnlyPicturesTheSandboxServes) {
  for (const std::string environment : {"production", "staging"}) {
    SCOPED_TRACE(environment);
    const auto reply = call(port, http::verb::get, "/data/v1/" + environment + "/equity-infocard.json");
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "application/json");
    EXPECT_EQ(reply.body["meta"]["code"], "200");
    ASSERT_TRUE(reply.body["data"].is_object());
    EXPECT_EQ(reply.text.find("{{"), std::string::npos);
    for (const auto& [section, card] : reply.body["data"].items()) {
      SCOPED_TRACE(section);
      EXPECT_FALSE(card.at("message").get<std::string>().empty());
      if (!card.contains("icon")) {
        continue;
      }
      const std::string icon = card["icon"];
      ASSERT_TRUE(icon.starts_with(backend.baseURL() + "/media/")) << icon;
      EXPECT_EQ(call(port, http::verb::get, icon.substr(backend.baseURL().size())).status, 200);
    }
  }
}

TEST_F(ContentTest, ProductionHasEveryCompleteSectionAndStagingTheGaps) {
  const auto production = call(port, http::verb::get, "/data/v1/production/equity-infocard.json").body["data"];
  for (const char* section :
       {"holdings", "positions", "watchlist", "accounts", "orders", "add_funds", "withdraw_funds"}) {
    SCOPED_TRACE(section);
    ASSERT_TRUE(production.contains(section));
    EXPECT_TRUE(production[section].contains("icon"));
  }
  EXPECT_EQ(production["holdings"]["cta_link"], "doravorova://equity/holdings/returns");
  EXPECT_FALSE(production["accounts"].contains("cta_text")); // a card without a call to action

  const auto staging = call(port, http::verb::get, "/data/v1/staging/equity-infocard.json").body["data"];
  EXPECT_FALSE(staging.contains("withdraw_funds"));
  EXPECT_FALSE(staging["accounts"].contains("icon"));
  EXPECT_NE(staging["holdings"]["message"], production["holdings"]["message"]);
}

TEST_F(ContentTest, PagesLinkToEachOtherAndOneFails) {
  const auto markets = call(port, http::verb::get, "/pages/markets.html");
  ASSERT_EQ(markets.status, 200);
  EXPECT_EQ(markets.contentType, "text/html; charset=utf-8");
  EXPECT_NE(markets.text.find("<title>Markets today</title>"), std::string::npos);

  const std::regex link(R"re(<(?:a href|img src)="([^"]+)")re");
  std::vector<std::pair<std::string, int>> targets;
  for (std::sregex_iterator it(markets.text.begin(), markets.text.end(), link), end; it != end; ++it) {
    const std::string href = (*it)[1];
    const std::string path = href.starts_with("/") ? href : "/pages/" + href;
    targets.emplace_back(path, call(port, http::verb::get, path).status);
  }
  EXPECT_EQ(targets, (std::vector<std::pair<std::string, int>>{{"/media/banner-wide.png", 200},
                                                               {"/pages/glossary.html", 200},
                                                               {"/pages/unavailable.html", 500}}));

  const auto failing = call(port, http::verb::get, "/pages/unavailable.html");
  EXPECT_EQ(failing.contentType, "text/html; charset=utf-8");
  EXPECT_NE(failing.text.find("Something went wrong"), std::string::npos);
  EXPECT_EQ(call(port, http::verb::get, "/pages/missing.html").status, 404);
  EXPECT_EQ(call(port, http::verb::get, "/data/v1/develop/equity-infocard.json").status, 404);
}

} // namespace
