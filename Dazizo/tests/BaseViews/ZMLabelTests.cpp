// Styled labels: set-up, smooth and optional texts, insets, preferred width and the bulleted cell.
#include "Dazizo/BaseViews/LabelWithFirstBaseLineBullet.h"
#include "Dazizo/BaseViews/PaddingLabel.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

LabelStyle bodyStyle() {
  return LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize14), Colors::mf(MFColors::dark),
                    Colors::mf(MFColors::silver));
}

TEST(ZMLabelTest, StyleAndSetUpAtCreation) {
  const auto label = makeStyled<ZMLabel>(bodyStyle());
  EXPECT_EQ(label->frame(), ui::Rect{});
  EXPECT_EQ(label->textColor().resolvedColor({}).hexString(), "#141B2FFF");
  EXPECT_EQ(label->backgroundColor()->resolvedColor({}).hexString(), "#F6F7FAFF");
  EXPECT_EQ(label->font(), Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize14).uiFont());
  EXPECT_TRUE(label->isAccessibilityElement);
  EXPECT_EQ(label->accessibilityTraits, ui::AccessibilityTraits::none);
  EXPECT_TRUE(label->adjustsFontForContentSizeCategory);
  EXPECT_EQ(label->numberOfLines(), 0);
  EXPECT_EQ(label->lineBreakMode(), ui::LineBreakMode::byWordWrapping);
  EXPECT_TRUE(label->clipsToBounds());
}

TEST(ZMLabelTest, ElementLabelKeepsThePlatformDefaults) {
  const auto label = makeStyled<ZMLabel>(ui::AttributedString("₹10"), ui::Rect{{0, 0}, {50, 20}});
  EXPECT_EQ(label->text(), "₹10");
  EXPECT_EQ(label->frame().size, (ui::Size{50, 20}));
  EXPECT_EQ(label->numberOfLines(), 1);
  EXPECT_FALSE(label->adjustsFontForContentSizeCategory);
}

TEST(ZMLabelTest, OptionalAndSmoothTexts) {
  auto window = std::make_shared<ui::Window>();
  const auto label = makeStyled<ZMLabel>(bodyStyle());
  window->addSubview(label);
  label->setText("old");
  label->setTextOrRemoveFromSuperViewIfNill(std::string());
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(label->superview().get(), window.get());
  label->setText("kept");
  label->setTextOrRemoveFromSuperViewIfNill(std::nullopt);
  EXPECT_EQ(label->superview(), nullptr);
  EXPECT_EQ(label->text(), "kept");

  label->transitionSmoothly("new");
  EXPECT_EQ(label->text(), "new");

  rx::DisposeBag bag;
  rx::Observable<ui::Color>::just(ui::Color::red()).bind(label->textColorBinder()).disposed(bag);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(label->textColor(), ui::Color::red());
}

TEST(PaddingLabelTest, InsetsGrowTheIntrinsicSizeAtOnce) {
  const auto plain = makeStyled<PaddingLabel>(bodyStyle());
  plain->setText("Holdings");
  const ui::Size base = plain->intrinsicContentSize();

  const auto padded = makeStyled<PaddingLabel>(bodyStyle());
  padded->setText("Holdings");
  (void)padded->intrinsicContentSize();
  padded->setPadding(4, 8, 4, 8);
  EXPECT_EQ(padded->intrinsicContentSize(), (ui::Size{base.width + 16, base.height + 8}));
  padded->setPadding(2);
  EXPECT_EQ(padded->intrinsicContentSize(), (ui::Size{base.width + 4, base.height + 4}));
}

TEST(PaddingLabelTest, MultiLineIndentReplacesAttributesAndSkipsEmptyText) {
  const auto label = makeStyled<PaddingLabel>(bodyStyle());
  label->setPaddingForMultiLineText(12);
  EXPECT_FALSE(label->hasAttributedText());
  label->setText("Line one and line two");
  label->setPaddingForMultiLineText(12);
  const auto paragraph = label->attributedText().attributes(0).paragraphStyle;
  ASSERT_TRUE(paragraph.has_value());
  EXPECT_EQ(paragraph->firstLineHeadIndent, 12);
  EXPECT_EQ(paragraph->headIndent, 12);
  EXPECT_EQ(paragraph->tailIndent, -12);
}

class CountingWidthLabel : public PreferedWidthUILabel {
public:
  using PreferedWidthUILabel::PreferedWidthUILabel;
  void updateConstraints() override {
    ++updates;
    PreferedWidthUILabel::updateConstraints();
  }
  int updates = 0;
};

TEST(PreferedWidthUILabelTest, PreferredWidthFollowsWidthChangesOnly) {
  auto window = std::make_shared<ui::Window>();
  const auto label = makeStyled<CountingWidthLabel>(bodyStyle());
  window->addSubview(label);
  EXPECT_EQ(label->numberOfLines(), 0);
  label->setFrame({{0, 0}, {200, 40}});
  window->layoutIfNeeded();
  EXPECT_EQ(label->preferredMaxLayoutWidth(), 200);
  const int before = label->updates;
  label->setFrame({{0, 0}, {200, 80}});
  window->layoutIfNeeded();
  EXPECT_EQ(label->updates, before);
  label->setFrame({{0, 0}, {120, 80}});
  window->layoutIfNeeded();
  EXPECT_GT(label->updates, before);
  EXPECT_EQ(label->preferredMaxLayoutWidth(), 120);
}

TEST(BulletCellTest, DotSitsBesideTheFirstLine) {
  auto cell = std::make_shared<LabelWithFirstBaseLineBullet>();
  EXPECT_EQ(cell->selectionStyle, ui::TableViewCellSelectionStyle::none);
  cell->configure("A long line item that wraps onto a second line in a narrow cell of the list");
  cell->setFrame({{0, 0}, {160, cell->fittingHeight(160)}});
  cell->layoutIfNeeded();
  const ui::Rect dot = cell->bullet()->convertRect(cell->bullet()->bounds(), cell.get());
  const ui::Rect text = cell->label()->convertRect(cell->label()->bounds(), cell.get());
  EXPECT_EQ(dot.size, (ui::Size{5, 5}));
  EXPECT_EQ(cell->bullet()->layer()->cornerRadius, 2.5);
  EXPECT_GT(text.size.height, 2 * cell->label()->font().lineHeight() - 1);
  EXPECT_LT(dot.origin.y, text.origin.y + cell->label()->font().lineHeight());
  EXPECT_NEAR(text.origin.x - (dot.origin.x + 5), 10, 0.01);
}

} // namespace
