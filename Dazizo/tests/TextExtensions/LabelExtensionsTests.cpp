// Labels: HTML in the label's font and colour, text heights, theme-font labels, truncation and title pushes.
#include "Dazizo/TextExtensions/LabelExtensions.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

std::shared_ptr<ui::Label> labelIn(const ui::Font& font, const ui::Color& color) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(color);
  return label;
}

class LabelHtmlTest : public ::testing::Test {
protected:
  LabelHtmlTest() { ui::FontRegistry::registerAppFaces(); }
};

TEST_F(LabelHtmlTest, MarkupNamesTheFontAndItsSizeWithAFraction) {
  const ui::Font lato = ui::Font::namedOrFallback("Lato-Bold", 14);
  ASSERT_EQ(lato.fontName(), "Lato-Bold");
  EXPECT_EQ(label_ext::fontStyledSpan(lato, "<b>Hi</b>"),
            "<span style=\"font-family:" + lato.fontName() + "; font-size: 14.0\"><b>Hi</b></span>");
  EXPECT_NE(label_ext::fontStyledSpan(lato.withSize(13.5), "x").find("font-size: 13.5\""), std::string::npos);
}

TEST_F(LabelHtmlTest, ShownInTheLabelsFontAndColourWithTheMarkupsOwnStyles) {
  const ui::Font lato = ui::Font::namedOrFallback("Lato-Regular", 14);
  auto label = labelIn(lato, ui::Color::blue());
  label_ext::setHtmlStringPreservingFontStyle(*label, "Plain <b>bold</b> <font color=\"red\">red</font>");
  const ui::AttributedString text = label->attributedText();
  EXPECT_EQ(text.string(), "Plain bold red");
  for (std::size_t i = 0; i < text.length(); ++i) {
    EXPECT_EQ(text.attributes(i).foregroundColor, ui::Color::blue()) << i;
  }
  EXPECT_EQ(text.attributes(0).font->pointSize(), 14);
  EXPECT_EQ(text.attributes(0).font->familyName(), lato.familyName());
  EXPECT_TRUE(text.attributes(7).font->isBold());
}

TEST_F(LabelHtmlTest, UnreadableFragmentLeavesTheLabelEmpty) {
  auto label = labelIn(ui::Font::systemFont(12), ui::Color::black());
  label->setText("before");
  label_ext::setHtmlStringPreservingFontStyle(*label, "bad \xff bytes");
  EXPECT_EQ(label->text(), "");
}

TEST(LabelMeasureTest, HeightGrowsWithLinesAndNilFontUsesTheDefault) {
  const std::string text = "A long sentence that needs more than one line at this narrow width.";
  const ui::Float one = label_ext::getHeight(80, ui::Font::systemFont(14), text, 1, ui::TextAlignment::left);
  const ui::Float all = label_ext::getHeight(80, ui::Font::systemFont(14), text, 0, ui::TextAlignment::left);
  EXPECT_GT(one, 0);
  EXPECT_GT(all, 2 * one);
  auto plain = std::make_shared<ui::Label>(ui::Rect{0, 0, 80, 1000});
  plain->setNumberOfLines(0);
  plain->setText(text);
  plain->sizeToFit();
  EXPECT_EQ(label_ext::getHeight(80, std::nullopt, text, 0, ui::TextAlignment::left), plain->bounds().size.height);
}

TEST(LabelMeasureTest, TruncationComparesTheHeightWithWhatTheTextNeeds) {
  auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 80, 10});
  EXPECT_FALSE(label_ext::isTruncated(*label));
  label->setNumberOfLines(0);
  label->setText("A long sentence that needs more than one line at this narrow width.");
  EXPECT_TRUE(label_ext::isTruncated(*label));
  label->setFrame({0, 0, 80, label_ext::getHeight(80, label->font(), label->text(), 0, ui::TextAlignment::left)});
  EXPECT_FALSE(label_ext::isTruncated(*label));
}

TEST(LabelMeasureTest, ThemeFontLabel) {
  auto label = label_ext::getLabel(Font::eq(EQFont::latoBold, ZMFontSizes::fontSize16), ui::Color::red(), 2);
  EXPECT_EQ(label->numberOfLines(), 2);
  EXPECT_EQ(label->textColor(), ui::Color::red());
  EXPECT_EQ(label->font().pointSize(), Font::eq(EQFont::latoBold, ZMFontSizes::fontSize16).uiFont().pointSize());
}

TEST(TitleChangeTest, PushReplacesRunningAnimationsAndTheTextIsInPlaceAtOnce) {
  auto label = std::make_shared<ui::Label>();
  label->layer()->addAnimation(ui::BasicAnimation::make("opacity"), "fade");
  for (bool fromBottom : {true, false}) {
    label_ext::titleChangeAnimate(*label, fromBottom ? "Buy" : "Sell", fromBottom);
    EXPECT_EQ(label->layer()->animationKeys(), std::vector<std::string>{"transition"});
    auto push = std::dynamic_pointer_cast<const ui::TransitionAnimation>(label->layer()->animation("transition"));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->type, ui::TransitionAnimation::Type::push);
    EXPECT_EQ(push->subtype,
              fromBottom ? ui::TransitionAnimation::Subtype::fromBottom : ui::TransitionAnimation::Subtype::fromTop);
    EXPECT_EQ(push->duration, 0.5);
    EXPECT_EQ(label->text(), fromBottom ? "Buy" : "Sell");
    EXPECT_EQ(label->bounds().size, label->sizeThatFits({0, 0}));
  }
}

} // namespace
