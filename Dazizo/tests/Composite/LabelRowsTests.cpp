// Left-and-right label rows and the panel that stacks them: alignment, separators, copy on tap, rebuilding.
#include "CompositeTestSupport.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/DynamicCellUIViewForLabels.h"
#include "Dazizo/Overlays/ToastView.h"
#include "platform/ui/Pasteboard.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::testing::hex;
using dazizo::testing::placed;
using dazizo::testing::settle;

namespace {

LabelsToTheExtremeEndsStyle rowStyle(Alignment alignment, CellDifferentiator separation,
                                     ui::EdgeInsets insets = {15, 0, 15, 0}) {
  return LabelsToTheExtremeEndsStyle(
      LabelStyle(Font::eq(EQFont::muliRegular, ZMFontSizes::fontSize12), Colors::eq(EQColors::labels)),
      LabelStyle(Font::eq(EQFont::latoRegular, ZMFontSizes::fontSize12), Colors::eq(EQColors::greyishBrown)),
      alignment, separation, insets);
}

std::shared_ptr<const LabelsAlignedToExtremeEndsPresentable> pair(const std::string& lhs, const std::string& rhs) {
  return std::make_shared<LabelsAlignedToExtremeEndsPresent>(lhs, rhs, std::nullopt, nullptr);
}

class LabelRowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ui::Pasteboard::general().clear();
    requestedToasts().clear();
  }
  void tapCentre(const ui::View& view) {
    ui::TouchSimulator(*window).tap(view.convertPoint({view.bounds().midX(), view.bounds().midY()}, window.get()));
    settle(window);
  }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
};

TEST_F(LabelRowsTest, ATapOnARowWithAnImageCopiesItsValueAndAsksForAToast) {
  auto row = placed(window,
                    makeStyled<LabelsAlignedToExtremeEnds>(rowStyle(Alignment::both, CellDifferentiator::none),
                                                           kit_image::infoIcon(), nullptr),
                    340);
  row->setValues(LabelsAlignedToExtremeEndsPresent("Order ID", "240517000123456", std::nullopt, nullptr));
  settle(window);
  tapCentre(*row->leftLabel());
  EXPECT_EQ(ui::Pasteboard::general().string(), "240517000123456");
  ASSERT_EQ(requestedToasts().size(), 1u);
  EXPECT_EQ(requestedToasts()[0].message, "Copied to clipboard");
  EXPECT_EQ(ToastView::seconds(requestedToasts()[0].duration), 5);
  EXPECT_EQ(requestedToasts()[0].from, row.get());
}

TEST_F(LabelRowsTest, AnActionReplacesTheCopyAndARowWithoutAnImageIgnoresTaps) {
  int actions = 0;
  auto withAction = placed(window,
                           makeStyled<LabelsAlignedToExtremeEnds>(rowStyle(Alignment::both, CellDifferentiator::none),
                                                                  kit_image::infoIcon(), [&] { ++actions; }),
                           340);
  withAction->setValues(LabelsAlignedToExtremeEndsPresent("UTR", "N1234", std::nullopt, nullptr));
  auto noImage = placed(window,
                        makeStyled<LabelsAlignedToExtremeEnds>(rowStyle(Alignment::both, CellDifferentiator::none),
                                                               std::nullopt, [&] { ++actions; }),
                        340, std::nullopt, {10, 300});
  noImage->setValues(LabelsAlignedToExtremeEndsPresent("Fee", "₹10.00", std::nullopt, nullptr));
  auto unset = placed(window,
                      makeStyled<LabelsAlignedToExtremeEnds>(rowStyle(Alignment::both, CellDifferentiator::none),
                                                             kit_image::infoIcon(), nullptr),
                      340, 40.0, {10, 500});
  settle(window);
  tapCentre(*withAction);
  tapCentre(*noImage);
  tapCentre(*unset);
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(ui::Pasteboard::general().hasStrings());
  EXPECT_TRUE(requestedToasts().empty());
}

TEST_F(LabelRowsTest, AlignmentHidesOneLabelAndSeparationSetsTheRowApart) {
  auto left = placed(window, makeStyled<LabelsAlignedToExtremeEnds>(rowStyle(Alignment::left, CellDifferentiator::line),
                                                                   std::nullopt, nullptr),
                     300);
  left->setValues(LabelsAlignedToExtremeEndsPresent("Brokerage", "₹20.00", std::nullopt, nullptr));
  settle(window);
  EXPECT_TRUE(left->rightLabel()->isHidden());
  EXPECT_EQ(left->rightLabel()->text(), "₹20.00");
  EXPECT_DOUBLE_EQ(left->leftLabel()->convertPoint({0, 0}, left.get()).x, 10);
  EXPECT_EQ(left->lineView()->frame(), (ui::Rect{{0, left->bounds().size.height}, {300, 1}}));
  EXPECT_EQ(hex(left->lineView()->backgroundColor()), hex(Colors::eq(EQColors::greyBox)));
  EXPECT_EQ(hex(left->backgroundColor()), hex(Colors::eq(EQColors::white)));

  auto right = placed(window,
                      makeStyled<LabelsAlignedToExtremeEnds>(rowStyle(Alignment::right, CellDifferentiator::background),
                                                             std::nullopt, nullptr),
                      300, std::nullopt, {10, 300});
  right->setValues(LabelsAlignedToExtremeEndsPresent("Brokerage", "₹20.00", std::nullopt, nullptr));
  settle(window);
  EXPECT_TRUE(right->leftLabel()->isHidden());
  EXPECT_DOUBLE_EQ(right->rightLabel()->convertPoint({right->rightLabel()->bounds().maxX(), 0}, right.get()).x, 290);
  EXPECT_EQ(right->lineView()->superview(), nullptr);
  EXPECT_EQ(hex(right->backgroundColor()), hex(Colors::eq(EQColors::greyBox)));
}

TEST_F(LabelRowsTest, ARowWithoutAStyleHasNoLabels) {
  auto row = makeStyled<LabelsAlignedToExtremeEnds>(UIViewStyle(Colors::eq(EQColors::mainIndigo)));
  row->setValues(LabelsAlignedToExtremeEndsPresent("a", "b", std::nullopt, nullptr));
  EXPECT_EQ(row->leftLabel(), nullptr);
  EXPECT_EQ(hex(row->backgroundColor()), hex(Colors::eq(EQColors::white)));
}

TEST_F(LabelRowsTest, TextRangesCountUTF16Units) {
  EXPECT_EQ(nsRange("abc", {1, 1}), (foundation::TextRange{1, 1}));
  EXPECT_EQ(nsRange("a😀c", {1, 4}), (foundation::TextRange{1, 2}));
}

TEST_F(LabelRowsTest, ThePanelAlternatesRowsUnderItsHeaderAndRebuildsOnEachUpdate) {
  auto panel = placed(window, makeStyled<DynamicCellUIViewForLabels>(), 340);
  panel->setValues({pair("Price", "₹100"), pair("Qty", "5"), pair("Charges", "₹2"), pair("Total", "₹502")},
                   rowStyle(Alignment::left, CellDifferentiator::background), "Order details");
  settle(window);
  const auto& arranged = panel->stackView()->arrangedSubviews();
  ASSERT_EQ(arranged.size(), 5u);
  EXPECT_EQ(arranged[0], panel->headerLabel());
  for (std::size_t i = 1; i < arranged.size(); ++i) {
    auto row = std::dynamic_pointer_cast<LabelsAlignedToExtremeEnds>(arranged[i]);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->rightLabel()->isHidden()) << "every row shows both labels";
    EXPECT_EQ(hex(row->backgroundColor()),
              hex(Colors::eq(i % 2 == 1 ? EQColors::greyBox : EQColors::white)));
  }
  EXPECT_DOUBLE_EQ(arranged[2]->frame().minY(), arranged[1]->frame().maxY() + 3);
  EXPECT_EQ(panel->layer()->shadowRadius, 5);
  EXPECT_EQ(panel->layer()->shadowPath->bounds(), panel->bounds());

  panel->setValues({pair("Price", "₹100")}, rowStyle(Alignment::both, CellDifferentiator::line), std::nullopt);
  settle(window);
  ASSERT_EQ(panel->stackView()->subviews().size(), 1u);
  EXPECT_EQ(panel->headerLabel()->superview(), nullptr);
  EXPECT_EQ(panel->labelView()->lineView()->superview(), nullptr) << "the last row has no line";
}

TEST_F(LabelRowsTest, ThePanelsImageGoesOnTheFirstRowOnly) {
  auto panel = placed(window, makeStyled<DynamicCellUIViewForLabels>(), 340);
  panel->setValues({pair("Transaction ID", "TX42"), pair("Amount", "₹500"), pair("Status", "Success")},
                   rowStyle(Alignment::both, CellDifferentiator::line), "Transaction", kit_image::infoIcon());
  settle(window);
  const auto& arranged = panel->stackView()->arrangedSubviews();
  const auto first = std::static_pointer_cast<LabelsAlignedToExtremeEnds>(arranged[1]);
  const auto second = std::static_pointer_cast<LabelsAlignedToExtremeEnds>(arranged[2]);
  EXPECT_TRUE(first->rightImage());
  EXPECT_FALSE(second->rightImage());
  EXPECT_TRUE(first->lineView()->superview());
  tapCentre(*first);
  EXPECT_EQ(ui::Pasteboard::general().string(), "TX42");
}

} // namespace
