// The deep link a card reports: query-safe, with escapes the server already wrote kept as they are.
#include "Dazizo/Cards/InfoCard/DeepLinkEncoding.h"

#include <gtest/gtest.h>

using dazizo::deeplink_encoding::percentEncodedDeepLink;

TEST(DeepLinkEncodingTest, EncodesWhatAQueryCannotHoldAndKeepsValidEscapes) {
  struct Case {
    const char* link;
    const char* expected;
  };
  for (const Case& c : {
           Case{"doravorova://open?screen=funds add", "doravorova://open?screen=funds%20add"},
           Case{"https://a.b/c?x=1&y=2+3@z:/?", "https://a.b/c?x=1&y=2+3@z:/?"},
           Case{"doravorova://open#top", "doravorova://open%23top"},
           Case{"doravorova://open?q=50%", "doravorova://open?q=50%25"},
           Case{"doravorova://open?q=a%20b", "doravorova://open?q=a%20b"},
           Case{"doravorova://open?q=a%2Fb c", "doravorova://open?q=a%2Fb%20c"},
           Case{"doravorova://open?q=%zz%4", "doravorova://open?q=%25zz%254"},
           Case{"doravorova://open?name=₹", "doravorova://open?name=%E2%82%B9"},
           Case{"", ""},
       }) {
    EXPECT_EQ(percentEncodedDeepLink(c.link), c.expected) << c.link;
  }
}

TEST(DeepLinkEncodingTest, TextThatIsNotUTF8CannotBeEncodedAndGivesEmpty) {
  EXPECT_EQ(percentEncodedDeepLink(std::string("doravorova://x?\xff\xfe")), "");
}

TEST(DeepLinkEncodingTest, EncodingTwiceChangesNothing) {
  const std::string once = percentEncodedDeepLink("doravorova://open?q=a b#c%");
  EXPECT_EQ(percentEncodedDeepLink(once), once);
}
