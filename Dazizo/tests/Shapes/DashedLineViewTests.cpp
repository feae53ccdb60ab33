// Dashed lines as views.
#include "Dazizo/Shapes/DashedLineView.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

TEST(DashedLineViewTest, LineRunsAlongTheTopOrLeftEdgeForTheCurrentSize) {
  struct Case {
    DashedLineView::DashType type;
    ui::Rect pathBounds;
  };
  for (const Case& c : {Case{DashedLineView::DashType::horizontal, {0, 0, 100, 0}},
                        Case{DashedLineView::DashType::vertical, {0, 0, 0, 30}}}) {
    auto view = ui::View::make<DashedLineView>(4, 2, Colors::mf(MFColors::squash), c.type);
    view->setFrame({0, 0, 100, 30});
    view->layoutIfNeeded();
    const auto& line = *view->dashedLineLayer();
    EXPECT_EQ(line.lineDashPattern, (std::vector<ui::Float>{4, 2}));
    EXPECT_EQ(line.lineWidth, 1);
    EXPECT_EQ(line.path->bounds(), c.pathBounds);
    EXPECT_EQ(line.strokeColor->hexString(), Colors::mf(MFColors::squash).uiColor().resolvedColor({}).hexString());
    EXPECT_TRUE(view->clipsToBounds());
  }
}

TEST(DashedLineViewTest, NewSizeRedrawsAtTheNextLayout) {
  auto view = ui::View::make<DashedLineView>(4, 2, Colors::mf(MFColors::squash), DashedLineView::DashType::horizontal);
  view->setFrame({0, 0, 100, 1});
  view->layoutIfNeeded();
  view->setFrame({0, 0, 250, 1});
  view->layoutIfNeeded();
  EXPECT_EQ(view->dashedLineLayer()->path->bounds().size.width, 250);
  EXPECT_EQ(view->layer()->sublayers().size(), 1u);
}

TEST(DashLineViewTest, OneGreyRuleEvenAfterManyLayouts) {
  auto rule = makeStyled<DashLineView>();
  for (int width = 100; width < 140; ++width) {
    rule->setFrame({0, 0, static_cast<ui::Float>(width), 1});
    rule->layoutIfNeeded();
  }
  const auto& layers = rule->separatorView()->layer()->sublayers();
  ASSERT_EQ(layers.size(), 1u);
  auto dashes = std::dynamic_pointer_cast<ui::ShapeLayer>(layers.front());
  EXPECT_EQ(dashes->lineDashPattern, (std::vector<ui::Float>{2, 2}));
  EXPECT_EQ(dashes->path->bounds().size.width, 139);
  EXPECT_EQ(dashes->strokeColor->hexString(), Colors::mf(MFColors::coolGrey).uiColor().resolvedColor({}).hexString());
}

} // namespace
