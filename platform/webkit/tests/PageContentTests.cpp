#include "platform/webkit/PageContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace webkit;

TEST(PageContent, ReadsTheTitleAndTheBody) {
  struct Case {
    std::string name;
    std::string html;
    std::string title;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"whole document", "<html><head><title>A &lt;b&gt; page</title></head><body><p>One</p><p>Two</p></body></html>",
       "A <b> page", "One\nTwo"},
      {"title spread over lines", "<TITLE>\n  Quarterly\n  results </TITLE><BODY>Text</BODY>", "Quarterly results",
       "Text"},
      {"markup in the title stays text", "<title>1 < 2</title><body>x</body>", "1 < 2", "x"},
      {"no body element", "<head><title>T</title></head>Loose text", "T", "Loose text"},
      {"fragment", "Just <b>bold</b>", "", "Just bold"},
      {"unclosed head", "<head><title>T</title>", "T", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageContent page = readPage(c.html);
    EXPECT_EQ(page.title, c.title);
    EXPECT_EQ(page.body.string(), c.text);
  }
}

TEST(PageContent, StyleRulesInTheHeadReachTheBody) {
  const PageContent page = readPage("<head><style>p { color: #ff0000 }</style></head><body><p>Red</p></body>");
  EXPECT_EQ(page.body.string(), "Red");
  const auto colour = page.body.attributes(0).foregroundColor;
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->hexString(), ui::Color::fromHex("#ff0000")->hexString());
}

TEST(PageContent, LinksKeepTheirAddressAndStartAtTheirText) {
  const PageContent page = readPage("<body>See <a href=\"../quotes?id=1&amp;x=2\">quotes</a></body>");
  ui::TextRange range;
  const auto attributes = page.body.attributes(5, &range);
  EXPECT_EQ(attributes.link, "../quotes?id=1&x=2");
  EXPECT_EQ(range, (ui::TextRange{4, 6})); // the space before the link is plain text
  EXPECT_EQ(attributes.underlineStyle, ui::UnderlineStyle::single);
  EXPECT_EQ(attributes.foregroundColor->hexString(), ui::Color::fromHex("#0000EE")->hexString());
  EXPECT_FALSE(page.body.attributes(3).link);
}

TEST(PageContent, ALinkThePageColoursKeepsItsColour) {
  const PageContent page = readPage("<a href=\"/x\"><font color=\"#0a7d32\">Gain</font></a>");
  EXPECT_EQ(page.body.attributes(0).foregroundColor->hexString(), ui::Color::fromHex("#0a7d32")->hexString());
}
