// The terms paragraph: which keywords become links, in which style, and what a tap on them does.
#include "Dazizo/Cards/Terms/TermsAndConditionsView.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"
#include "platform/foundation/StringUtils.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

const LabelStyle kParagraph(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize10),
                            Colors::mf(MFColors::battleshipGrey));
const LabelStyle kKeyword(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize10), Colors::mf(MFColors::brightSkyBlue),
                          Colors::mf(MFColors::paleGrey));

TermsAndConditionsModel model(std::string text, std::vector<HighlightedKeyword> keywords) {
  return TermsAndConditionsModel(std::move(text), std::move(keywords), kParagraph, kKeyword);
}

std::size_t utf16At(const std::string& text, const std::string& word, std::size_t from = 0) {
  return foundation::string_format::utf16Length(std::string_view(text).substr(0, text.find(word, from)));
}

TEST(TermsAndConditionsTest, KeywordsBecomeStyledLinksAtTheirFirstExactOccurrence) {
  const std::string text = "I agree to the Terms ₹ Conditions and the Terms of use and Disclaimer";
  struct Case {
    const char* name;
    std::vector<HighlightedKeyword> keywords;
    std::vector<std::pair<std::string, std::optional<std::string>>> linkAtWord; // word → link there
  };
  const std::vector<Case> cases{
      {"first occurrence only",
       {{"Terms", "https://duduv.in/terms"}},
       {{"Terms ₹", "https://duduv.in/terms"}, {"Terms of", std::nullopt}}},
      {"case differs or missing, others still applied",
       {{"terms", "https://duduv.in/a"}, {"Refunds", "https://duduv.in/b"}, {"Disclaimer", "https://duduv.in/d"}},
       {{"Terms ₹", std::nullopt}, {"Disclaimer", "https://duduv.in/d"}}},
      {"invalid URL leaves the keyword plain", {{"Disclaimer", "http://bad host/ x"}}, {{"Disclaimer", std::nullopt}}},
      {"the later pair wins",
       {{"Disclaimer", "https://duduv.in/one"}, {"Disclaimer", "https://duduv.in/two"}},
       {{"Disclaimer", "https://duduv.in/two"}}},
      {"no keywords", {}, {{"Terms ₹", std::nullopt}, {"Disclaimer", std::nullopt}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto attributed = TermsAndConditionsViewModel::attributedText(model(text, c.keywords));
    ASSERT_EQ(attributed.string(), text);
    for (const auto& [word, link] : c.linkAtWord) {
      const auto a = attributed.attributes(utf16At(text, word));
      EXPECT_EQ(a.link, link) << word;
      const LabelStyle& style = link ? kKeyword : kParagraph;
      EXPECT_EQ(a.font, style.customFont().uiFont()) << word;
      EXPECT_EQ(test_support::shown(a.foregroundColor), test_support::shown(style.foregroundColor().uiColor())) << word;
      EXPECT_EQ(test_support::shown(a.backgroundColor), test_support::shown(style.backgroundColor().uiColor())) << word;
    }
  }
}

TEST(TermsAndConditionsTest, LinkCoversExactlyTheKeywordAfterWideCharacters) {
  const std::string text = "₹ fees 🙂 see Charges now";
  const auto attributed =
      TermsAndConditionsViewModel::attributedText(model(text, {{"Charges", "https://duduv.in/charges"}}));
  ui::TextRange range;
  attributed.attributes(utf16At(text, "Charges"), &range);
  EXPECT_EQ(range, (ui::TextRange{utf16At(text, "Charges"), 7}));
}

TEST(TermsAndConditionsTest, ViewShowsTheLatestConfigurationAndATapOpensOnlyTheLinkedKeywordsURL) {
  auto view = makeStyled<TermsAndConditionsView>(UIViewStyle(Colors::mf(MFColors::white)));
  view->configure(TermsAndConditionsViewModel(model("First text", {})));
  const std::string text = "Read the Terms first";
  view->configure(TermsAndConditionsViewModel(model(text, {{"Terms", "https://duduv.in/terms"}})));
  foundation::RunLoop::main().drain();
  const auto& textView = view->displayTextView();
  EXPECT_EQ(textView->text(), text);
  EXPECT_FALSE(textView->isEditable);
  EXPECT_TRUE(textView->isSelectable);
  EXPECT_FALSE(textView->isScrollEnabled);
  ui::Application::shared().reset();
  EXPECT_TRUE(textView->simulateTapLink(utf16At(text, "Terms") + 2));
  EXPECT_FALSE(textView->simulateTapLink(utf16At(text, "first")));
  foundation::RunLoop::main().drain();
  EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{"https://duduv.in/terms"});
  ui::Application::shared().reset();
}

} // namespace
