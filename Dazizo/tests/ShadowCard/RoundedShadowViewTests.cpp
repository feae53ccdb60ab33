// Cards whose corners and shadow follow their position in a list, card cells and the spread-shadow image view.
#include "Dazizo/ShadowCard/CardCells.h"
#include "Dazizo/ShadowCard/RoundedShadowView.h"
#include "Dazizo/ShadowCard/ShadowImageView.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

ui::TraitCollection appearance(ui::UserInterfaceStyle style) {
  ui::TraitCollection traits;
  traits.userInterfaceStyle = style;
  return traits;
}

std::shared_ptr<RoundedShadowView> laidOutCard(ui::Rect frame = {0, 0, 300, 100}) {
  auto card = makeStyled<RoundedShadowView>();
  card->setFrame(frame);
  card->layoutIfNeeded();
  return card;
}

TEST(CellPositionTest, RawValuesAreExactCaseNames) {
  EXPECT_EQ(cell_position::fromRawValue("middleCell"), CellPosition::middleCell);
  EXPECT_EQ(cell_position::rawValue(CellPosition::bottomCell), "bottomCell");
  for (const char* raw : {"MiddleCell", "", "middle"}) {
    EXPECT_EQ(cell_position::fromRawValue(raw), std::nullopt) << raw;
  }
}

TEST(RoundedShadowViewTest, StandAloneCardAfterItsFirstLayout) {
  auto card = laidOutCard();
  const ui::Layer& layer = *card->layer();
  EXPECT_EQ(layer.shadowPath, ui::BezierPath::roundedRect({0, 0, 300, 100}, ui::RectCorner::allCorners, {4, 4}));
  EXPECT_EQ(layer.shadowRadius, 5);
  EXPECT_EQ(layer.shadowOffset, (ui::Size{0, 0}));
  EXPECT_EQ(layer.shadowOpacity, 1);
  EXPECT_EQ(layer.shadowColor->hexString(), "#0000000D");
  EXPECT_EQ(layer.cornerRadius, 4);
}

TEST(RoundedShadowViewTest, RedrawsOnlyForNewBounds) {
  auto card = laidOutCard();
  card->layer()->shadowRadius = 9; // a mark that a redraw would overwrite
  card->setNeedsLayout();
  card->layoutIfNeeded();
  EXPECT_EQ(card->layer()->shadowRadius, 9);
  card->setFrame({0, 0, 200, 80});
  card->layoutIfNeeded();
  EXPECT_EQ(card->layer()->shadowRadius, 5);
  EXPECT_EQ(card->layer()->shadowPath->bounds(), (ui::Rect{0, 0, 200, 80}));
}

TEST(RoundedShadowViewTest, PositionsSetTheirRowOfShadowAndCorners) {
  struct Case {
    CellPosition position;
    ui::Float radius;
    ui::Size offset;
    ui::RectCorner corners;
  };
  const std::vector<Case> cases{
      {CellPosition::topCell, 1, {0, -1}, ui::RectCorner::topLeft | ui::RectCorner::topRight},
      {CellPosition::bottomCell, 1, {0, 1}, ui::RectCorner::bottomLeft | ui::RectCorner::bottomRight},
      {CellPosition::middleCell, 5, {0, 0}, ui::RectCorner::allCorners},
  };
  for (const Case& c : cases) {
    auto card = laidOutCard();
    card->updateView(c.position);
    EXPECT_EQ(card->layer()->shadowRadius, c.radius);
    EXPECT_EQ(card->layer()->shadowOffset, c.offset);
    EXPECT_EQ(card->layer()->maskedCorners, c.corners);
  }
}

TEST(RoundedShadowViewTest, NoneLeavesTheEarlierShadowAndRounding) {
  auto card = laidOutCard();
  card->updateView(CellPosition::none);
  EXPECT_EQ(card->layer()->shadowRadius, 5);
  EXPECT_EQ(card->layer()->shadowOpacity, 1);
  EXPECT_EQ(card->layer()->cornerRadius, 4);
}

TEST(RoundedShadowViewTest, DarkAppearanceDeepensTheShadowWithoutALayout) {
  ui::Application::shared().reset();
  auto window = ui::View::make<ui::Window>();
  auto card = laidOutCard();
  window->addSubview(card);
  window->setTraitOverrides(appearance(ui::UserInterfaceStyle::dark));
  EXPECT_EQ(card->layer()->shadowColor->hexString(), "#0000005C");
  ui::Application::shared().reset();
}

TEST(CardCellsTest, BackgroundCardIsMadeOnceAndPinnedWithMargins) {
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::defaultStyle, "cell");
  auto first = cell_ext::backGroundMaskView(*cell);
  auto second = cell_ext::backGroundMaskView(*cell);
  EXPECT_EQ(first, second);
  EXPECT_EQ(cell->contentView()->subviews().back(), first);
  EXPECT_EQ(first->tag, cell_ext::kBackgroundMaskTag);
  EXPECT_EQ(first->type(), CellPosition::middleCell);
  cell->setFrame({0, 0, 320, 60});
  cell->layoutIfNeeded();
  EXPECT_EQ(first->frame(), (ui::Rect{15, 0, 290, 60}));
}

TEST(CardCellsTest, AnotherViewWithTheTagIsLeftInPlace) {
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::defaultStyle, "cell");
  auto plain = ui::View::make<ui::View>();
  plain->tag = cell_ext::kBackgroundMaskTag;
  cell->contentView()->addSubview(plain);
  auto card = cell_ext::backGroundMaskView(*cell);
  EXPECT_NE(std::static_pointer_cast<ui::View>(card), plain);
  EXPECT_EQ(plain->superview(), cell->contentView());
}

TEST(CardCellsTest, AnimateFadesTheContentIn) {
  foundation::ScopedVirtualClock clock;
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::defaultStyle, "cell");
  cell_ext::animate(*cell);
  EXPECT_EQ(cell->contentView()->alpha(), 1); // the model value; the layer shows the fade
  EXPECT_LT(cell->contentView()->layer()->presentation()->opacity, 0.5);
  clock->advance(std::chrono::milliseconds(900));
  EXPECT_EQ(cell->contentView()->layer()->presentation()->opacity, 1);
}

TEST(ShadowImageViewTest, SpreadShadowIsARingOutsideTheImage) {
  auto view = ui::View::make<ShadowImageView>(ui::Rect{0, 0, 40, 40}, ui::Color::black(), 0.3f, 0, 2, 10, 4, 8);
  EXPECT_EQ(view->shadowLayer(), nullptr);
  view->layoutIfNeeded();
  const auto& shadow = view->shadowLayer();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->shadowRadius, 5);
  EXPECT_EQ(shadow->shadowOffset, (ui::Size{0, 2}));
  EXPECT_EQ(shadow->shadowPath->bounds(), (ui::Rect{-4, -4, 48, 48}));
  // The outer outline with the image's own outline cut out of it.
  const auto outer = ui::BezierPath::roundedRect({-4, -4, 48, 48}, 12).elements();
  const auto inner = ui::BezierPath::roundedRect({0, 0, 40, 40}, 8).elements();
  EXPECT_EQ(shadow->shadowPath->elements().size(), outer.size() + inner.size());
  EXPECT_EQ(shadow->shadowPath->elements()[outer.size()].type, ui::BezierPath::ElementType::moveTo);
  EXPECT_EQ(view->layer()->cornerRadius, 8);
  view->setFrame({0, 0, 80, 80});
  view->layoutIfNeeded();
  EXPECT_EQ(view->shadowLayer(), shadow);
  EXPECT_EQ(shadow->shadowPath->bounds(), (ui::Rect{-4, -4, 48, 48}));
}

} // namespace
