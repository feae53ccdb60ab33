#include "Vevirir/Watchlist/ManageWatchlistResponseModel.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;

TEST(ManageWatchlistResponseModel, ReadsWatchlistsWithTheirStocks) {
  const auto decoded = JSONDecoder::decode<ManageWatchlistResponseModel>(
      R"({"watchlist_count":2,"watchlists":[{"id":7,"name":"Cement","security_count":2,)"
      R"("stocks":[{"id":"5002885"},{"id":"9000013"}]},{"id":8,"name":"Banks"}]})");
  ASSERT_TRUE(decoded) << decoded.error().message;
  EXPECT_EQ(decoded->watchlistCount, 2);
  const auto& cement = decoded->watchlists->at(0);
  EXPECT_EQ(cement.id, 7);
  EXPECT_EQ(cement.name, "Cement");
  EXPECT_EQ(cement.securityCount, 2);
  ASSERT_EQ(cement.stocks->size(), 2u);
  EXPECT_EQ(cement.stocks->at(1).id, "9000013");
  const auto& banks = decoded->watchlists->at(1);
  EXPECT_FALSE(banks.securityCount || banks.stocks);

  const auto countOnly = JSONDecoder::decode<ManageWatchlistResponseModel>(R"({"watchlist_count":0})");
  ASSERT_TRUE(countOnly);
  EXPECT_EQ(countOnly->watchlistCount, 0);
  EXPECT_FALSE(countOnly->watchlists);
}

TEST(ManageWatchlistResponseModel, MissingOrMistypedRequiredKeysFailTheWholeReply) {
  for (const char* json : {
           "{}",
           R"({"watchlists":[]})",
           R"({"watchlist_count":null})",
           R"({"watchlist_count":1,"watchlists":[{"name":"Cement"}]})",
           R"({"watchlist_count":1,"watchlists":[{"id":7}]})",
           R"({"watchlist_count":1,"watchlists":[{"id":7,"name":null}]})",
           R"({"watchlist_count":1,"watchlists":[{"id":7,"name":"Cement","stocks":[{"id":5002885}]}]})",
           R"({"watchlist_count":1,"watchlists":[{"id":7,"name":"Cement","stocks":[{}]}]})",
           R"({"watchlist_count":1,"watchlists":[{"id":7,"name":"Cement","security_count":"2"}]})",
       }) {
    EXPECT_FALSE(JSONDecoder::decode<ManageWatchlistResponseModel>(json)) << json;
  }
}

TEST(ManageWatchlistResponseModel, CreateAndRenameRepliesCarryTheWatchlist) {
  const auto added = JSONDecoder::decode<AddWatchlistResponseModel>(R"({"watchlist":{"id":9,"name":"Banks"}})");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->watchlist.id, 9);
  EXPECT_EQ(added->watchlist.name, "Banks");
  const auto renamed =
      JSONDecoder::decode<RenameWatchlistResponseModel>(R"({"watchlist":{"id":9,"name":"PSU Banks","stocks":[]}})");
  ASSERT_TRUE(renamed);
  EXPECT_EQ(renamed->watchlist.name, "PSU Banks");
  for (const char* json : {"{}", R"({"watchlist":null})", R"({"watchlist":{"id":9}})"}) {
    EXPECT_FALSE(JSONDecoder::decode<AddWatchlistResponseModel>(json)) << json;
    EXPECT_FALSE(JSONDecoder::decode<RenameWatchlistResponseModel>(json)) << json;
  }
}
