// The read-more label: when it cuts, what it keeps, the tap that restores the text, and the cases it leaves alone.
#include "Dazizo/Labels/ReadMoreLabel.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/StringUtils.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct RecordingDelegate : ReadMoreLabelDelegate {
  void trailingTextTapped() override { calls.push_back("tapped"); }
  void readMoreAdded() override { calls.push_back("added"); }
  void readMoreRemoved() override { calls.push_back("removed"); }
  std::vector<std::string> calls;
};

const std::string kLongText =
    "Nifty futures rose in early trade as banks and metal stocks gained while information technology shares "
    "slipped after weak global cues and a firmer dollar weighed on exporters through the session today";
const Font kReadMoreFont = Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16);
const Colors kReadMoreColor = Colors::mf(MFColors::brightSkyBlue);

class ReadMoreLabelTest : public ::testing::Test {
protected:
  std::shared_ptr<ReadMoreLabel> makeLabel(const std::string& text, ui::Float width = 240, int lines = 2) {
    auto label = makeStyled<ReadMoreLabel>(
        LabelStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::battleshipGrey)),
        delegate);
    label->setText(text);
    label->setNumberOfLines(lines);
    label->setFrame({{0, 0}, {width, 60}});
    return label;
  }
  void cut(ReadMoreLabel& label) { label.addTrailingText("...", " Read More", kReadMoreFont, kReadMoreColor); }
  static std::size_t length(const std::string& text) { return foundation::string_format::graphemeCount(text); }

  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(ReadMoreLabelTest, ALongTextIsCutBeforeItsLastFittingWordWithTheReservedTexts) {
  const auto label = makeLabel(kLongText);
  const auto visible = label->visibleTextLength();
  ASSERT_TRUE(visible);
  ASSERT_LT(*visible, length(kLongText));
  EXPECT_EQ(kLongText[*visible], ' ') << "the fitting part ends at a word boundary";

  cut(*label);
  EXPECT_EQ(delegate->calls, std::vector<std::string>{"added"});
  const std::string kept = kLongText.substr(0, *visible - 13 - 2);
  EXPECT_EQ(label->text(), kept + "..." + " Read More");
  EXPECT_EQ(length(label->text()), *visible - 2) << "two characters shorter than what fits";
  EXPECT_TRUE(label->isUserInteractionEnabled);
  EXPECT_EQ(label->gestureRecognizers().size(), 1u);
  EXPECT_EQ(label->originalText(), kLongText);

  const ui::AttributedString shown = label->attributedText();
  const auto tail = shown.attributes(shown.length() - 1);
  ASSERT_TRUE(tail.font && tail.foregroundColor);
  EXPECT_EQ(tail.font->fontName(), kReadMoreFont.uiFont().fontName());
  EXPECT_EQ(tail.font->pointSize(), kReadMoreFont.uiFont().pointSize());
  EXPECT_EQ(tail.foregroundColor->resolvedColor({}), kReadMoreColor.uiColor().resolvedColor({}));
  EXPECT_EQ(shown.attributes(0).font->fontName(), label->font().fontName());
}

TEST_F(ReadMoreLabelTest, TextsThatNeedNoCutAreLeftAsTheyAre) {
  struct Case {
    const char* name;
    std::string text;
    ui::Float width;
    int lines;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"no line limit", kLongText, 240, 0, {"removed"}},
      {"fits", "Markets closed higher.", 240, 2, {"removed"}},
      {"no longer than the reserved texts plus two", "Nifty up 1.2% on banks", 40, 1, {"removed"}},
      {"first word alone does not fit", "Supercalifragilisticexpialidocious shares", 60, 1, {"removed"}},
      {"no text", "", 240, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delegate->calls.clear();
    const auto label = makeLabel(c.text, c.width, c.lines);
    cut(*label);
    EXPECT_EQ(delegate->calls, c.calls);
    EXPECT_EQ(label->text(), c.text);
    EXPECT_TRUE(label->gestureRecognizers().empty());
  }
  delegate->calls.clear();
  const auto unlaidOut = makeLabel(kLongText);
  unlaidOut->setFrame({});
  cut(*unlaidOut);
  EXPECT_TRUE(delegate->calls.empty());
  EXPECT_EQ(unlaidOut->text(), kLongText);
}

TEST_F(ReadMoreLabelTest, ATapRestoresTheTextAndRemovesOnlyTheLabelsOwnRecognisers) {
  const auto label = makeLabel(kLongText);
  auto foreign = std::make_shared<ui::TapGestureRecognizer>();
  label->addGestureRecognizer(foreign);
  cut(*label);
  ASSERT_EQ(label->gestureRecognizers().size(), 2u);
  const auto own = label->gestureRecognizers().back();

  own->setState(ui::kGestureRecognized);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(label->text(), kLongText);
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"added", "tapped"}));
  ASSERT_EQ(label->gestureRecognizers().size(), 1u);
  EXPECT_EQ(label->gestureRecognizers().front(), foreign);
  EXPECT_TRUE(label->isUserInteractionEnabled);
  EXPECT_EQ(label->numberOfLines(), 2) << "growing is the delegate's task";
}

TEST_F(ReadMoreLabelTest, CuttingACutTextTakesTheShownTextAsTheOriginal) {
  const auto label = makeLabel(kLongText);
  cut(*label);
  const std::string shown = label->text();
  label->setFrame({{0, 0}, {120, 60}});
  cut(*label);
  EXPECT_EQ(label->originalText(), shown);
}

TEST_F(ReadMoreLabelTest, RevertingLeavesNoTextNoOwnRecognisersAndNoTouches) {
  const auto label = makeLabel(kLongText);
  auto foreign = std::make_shared<ui::TapGestureRecognizer>();
  label->addGestureRecognizer(foreign);
  cut(*label);
  label->revertToInitialState();
  foundation::RunLoop::main().drain();
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(label->originalText());
  EXPECT_FALSE(label->isUserInteractionEnabled);
  ASSERT_EQ(label->gestureRecognizers().size(), 1u);
  EXPECT_EQ(label->gestureRecognizers().front(), foreign);
}

} // namespace
