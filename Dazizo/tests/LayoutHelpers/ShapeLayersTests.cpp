// The stroked marks of the submit button's end states.
#include "Dazizo/LayoutHelpers/ShapeLayers.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

/// The start and end points of each stroke of a path of separate lines.
std::vector<std::pair<ui::Point, ui::Point>> strokes(const ui::BezierPath& path) {
  std::vector<std::pair<ui::Point, ui::Point>> lines;
  ui::Point start;
  for (const auto& e : path.elements()) {
    if (e.type == ui::BezierPath::ElementType::moveTo) {
      start = e.points[0];
    } else if (e.type == ui::BezierPath::ElementType::lineTo) {
      lines.emplace_back(start, e.points[0]);
    }
  }
  return lines;
}

TEST(ShapeLayersTest, ExclamationMarkInTheTopCentredSquare) {
  auto mark = ExclaimationLayer::make({0, 0, 100, 40}, ui::Color::red(), std::nullopt);
  EXPECT_EQ(mark->frame(), (ui::Rect{30, 0, 40, 40}));
  EXPECT_EQ(mark->lineWidth, 1);
  EXPECT_EQ(mark->lineCap, ui::LineCap::round);
  using Line = std::pair<ui::Point, ui::Point>;
  EXPECT_EQ(strokes(*mark->path), (std::vector<Line>{{{20, 12}, {20, 20}}, {{20, 27}, {20, 29}}}));
}

TEST(ShapeLayersTest, DotOfASmallMarkReachesBelowItsSquare) {
  auto mark = ExclaimationLayer::make({0, 0, 16, 16}, ui::Color::red(), 2);
  EXPECT_GT(mark->path->bounds().origin.y + mark->path->bounds().size.height, 16);
  EXPECT_FALSE(mark->masksToBounds);
}

TEST(ShapeLayersTest, RightArrowStrokesEndAtTheTip) {
  auto arrow = RightArrowLayer::make({0, 0, 40, 40}, std::nullopt, std::nullopt);
  EXPECT_EQ(arrow->lineWidth, 1);
  EXPECT_EQ(arrow->strokeColor, std::nullopt);
  EXPECT_EQ(arrow->miterLimit, 4);
  using Line = std::pair<ui::Point, ui::Point>;
  EXPECT_EQ(strokes(*arrow->path),
            (std::vector<Line>{{{12, 20}, {28, 20}}, {{22, 15}, {28, 20}}, {{22, 25}, {28, 20}}}));
}

} // namespace
