#include "platform/foundation/URL.h"

#include <gtest/gtest.h>

using namespace foundation;

TEST(URL, ParsesEveryComponent) {
  auto c = URLComponents::fromString("https://us%40er:p%3Ass@api.example.com:8443/v1/orders%20all?id=1&q=a%26b#top");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->scheme(), "https");
  EXPECT_EQ(c->user(), "us@er");
  EXPECT_EQ(c->password(), "p:ss");
  EXPECT_EQ(c->host(), "api.example.com");
  EXPECT_EQ(c->port(), 8443);
  EXPECT_EQ(c->path(), "/v1/orders all");
  EXPECT_EQ(c->percentEncodedPath(), "/v1/orders%20all");
  EXPECT_EQ(c->query(), "id=1&q=a&b");
  EXPECT_EQ(c->fragment(), "top");
  EXPECT_EQ(c->queryItems(), (std::vector<URLQueryItem>{{"id", "1"}, {"q", "a&b"}}));
  EXPECT_EQ(c->string(), "https://us%40er:p%3Ass@api.example.com:8443/v1/orders%20all?id=1&q=a%26b#top");

  auto v6 = URL::fromString("http://[::1]:80/x");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->host(), "::1");
  EXPECT_EQ(v6->port(), 80);
}

TEST(URL, BadInputGivesNothing) {
  for (const char* bad :
       {"", "http://exa mple.com/", "https://host:99999/", "https://host:12a/", "1http://x/", "http://host/a b",
        "http://host/%zz", "http://host/?q=%4", "http://[::1/", "http://host/#a#b", "http://h\x01st/"}) {
    EXPECT_FALSE(URL::fromString(bad).has_value()) << bad;
  }
}

TEST(URL, BuildsWithPerComponentEncodingAndRoundTrips) {
  URLComponents c;
  c.setScheme("https");
  c.setHost("api.example.com");
  c.setPath("/search/équity funds");
  c.setQueryItems(std::vector<URLQueryItem>{{"q", "a+b & c=d"}, {"flag", std::nullopt}, {"empty", ""}});
  c.setFragment("sec 1");
  const auto text = c.string();
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "https://api.example.com/search/%C3%A9quity%20funds?q=a%2Bb%20%26%20c%3Dd&flag&empty=#sec%201");
  auto back = URLComponents::fromString(*text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->path(), "/search/équity funds");
  EXPECT_EQ(back->queryItems(), (std::vector<URLQueryItem>{{"q", "a+b & c=d"}, {"flag", std::nullopt}, {"empty", ""}}));
  EXPECT_EQ(back->fragment(), "sec 1");
  EXPECT_EQ(*back, c);

  EXPECT_FALSE(c.setScheme("1x"));
  EXPECT_FALSE(c.setPort(70000));
  EXPECT_FALSE(c.setPercentEncodedQuery("a b"));
  URLComponents relativeUnderHost;
  relativeUnderHost.setHost("h");
  relativeUnderHost.setPath("no-slash");
  EXPECT_EQ(relativeUnderHost.string(), std::nullopt);
}

TEST(URL, ResolvesRelativeReferences) {
  auto base = URL::fromString("http://a/b/c/d;p?q");
  ASSERT_TRUE(base);
  const std::pair<const char*, const char*> cases[] = {
      {"g", "http://a/b/c/g"},
      {"./g", "http://a/b/c/g"},
      {"g/", "http://a/b/c/g/"},
      {"/g", "http://a/g"},
      {"//g", "http://g"},
      {"?y", "http://a/b/c/d;p?y"},
      {"g?y#s", "http://a/b/c/g?y#s"},
      {"", "http://a/b/c/d;p?q"},
      {"../g", "http://a/b/g"},
      {"../../../g", "http://a/g"},
      {"./../g", "http://a/b/g"},
      {"g;x=1/../y", "http://a/b/c/y"},
      {"#s", "http://a/b/c/d;p?q#s"},
      {"https://x/y", "https://x/y"},
  };
  for (auto [reference, expected] : cases) {
    auto url = URL::fromString(reference, *base);
    ASSERT_TRUE(url) << reference;
    EXPECT_EQ(url->absoluteString(), expected) << reference;
  }
}

TEST(URL, FileURLsAndPathComponents) {
  const URL file = URL::fileURL("/tmp/my docs/a#1.txt");
  EXPECT_EQ(file.absoluteString(), "file:///tmp/my%20docs/a%231.txt");
  EXPECT_TRUE(file.isFileURL());
  EXPECT_EQ(file.path(), "/tmp/my docs/a#1.txt");
  EXPECT_EQ(file.lastPathComponent(), "a#1.txt");

  auto api = URL::fromString("https://host/v1?x=1");
  ASSERT_TRUE(api);
  EXPECT_EQ(api->appendingPathComponent("orders").absoluteString(), "https://host/v1/orders?x=1");
  EXPECT_EQ(api->appendingPathComponent("a b/c?d").absoluteString(), "https://host/v1/a%20b/c%3Fd?x=1");
  auto root = URL::fromString("https://host");
  EXPECT_EQ(root->appendingPathComponent("x").absoluteString(), "https://host/x");
}
