// Rounded corners, borders, and border colours that follow the light and dark appearance.
#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Corners/LayerColorHelperView.h"
#include "Dazizo/Theme/Colors.h"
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

std::string hex(const std::optional<ui::Color>& color) {
  return color ? color->hexString() : "none";
}

std::string paleGrey(ui::UserInterfaceStyle style) {
  return Colors::mf(MFColors::paleGrey).uiColor().resolvedColor(appearance(style)).hexString();
}

std::vector<std::shared_ptr<LayerColorHelperView>> helpers(const ui::View& view) {
  std::vector<std::shared_ptr<LayerColorHelperView>> found;
  for (const auto& subview : view.subviews()) {
    if (auto helper = std::dynamic_pointer_cast<LayerColorHelperView>(subview)) {
      found.push_back(helper);
    }
  }
  return found;
}

TEST(CornersTest, ChosenCornersBecomeTheLayerMaskWithoutClipping) {
  struct Case {
    std::vector<ZMRectCorners> corners;
    ui::RectCorner mask;
  };
  const std::vector<Case> cases{
      {{}, ui::RectCorner::none},
      {{ZMRectCorners::topLeft, ZMRectCorners::topLeft, ZMRectCorners::topRight},
       ui::RectCorner::topLeft | ui::RectCorner::topRight},
      {{ZMRectCorners::bottomLeft, ZMRectCorners::bottomRight},
       ui::RectCorner::bottomLeft | ui::RectCorner::bottomRight},
  };
  for (const Case& c : cases) {
    auto view = ui::View::make<ui::View>();
    view_ext::roundCorners(*view, c.corners, 8);
    EXPECT_EQ(view->layer()->cornerRadius, 8);
    EXPECT_EQ(view->layer()->maskedCorners, c.mask);
    EXPECT_FALSE(view->clipsToBounds());
  }
}

TEST(CornersTest, CornerMasksFollowTheLayersValues) {
  const std::vector<int> expected{4, 8, 1, 2};
  for (std::size_t i = 0; i < rect_corners::allCases.size(); ++i) {
    EXPECT_EQ(static_cast<int>(rect_corners::getCornerMask(rect_corners::allCases[i])), expected[i]);
  }
}

TEST(CornersTest, BorderedSquircleWithDefaults) {
  auto view = ui::View::make<ui::View>();
  view_ext::makeBorderedSquircle(*view);
  EXPECT_EQ(view_ext::cornerRadii(*view), 5);
  EXPECT_EQ(view_ext::borderWidth(*view), 1);
  EXPECT_EQ(hex(view_ext::borderColor(*view)), paleGrey(ui::UserInterfaceStyle::light));
  EXPECT_TRUE(view->clipsToBounds());
}

class BorderColorTest : public ::testing::Test {
protected:
  BorderColorTest() {
    ui::Application::shared().reset();
    window->addSubview(view);
  }
  ~BorderColorTest() override {
    ui::Application::shared().reset();
    ui::Device::reset();
  }
  void switchTo(ui::UserInterfaceStyle style) { window->setTraitOverrides(appearance(style)); }

  std::shared_ptr<ui::Window> window = ui::View::make<ui::Window>();
  std::shared_ptr<ui::View> view = ui::View::make<ui::View>();
};

TEST_F(BorderColorTest, FollowsTheAppearanceWithoutAnotherCall) {
  view_ext::setBorderColor(*view, Colors::mf(MFColors::paleGrey).uiColor());
  EXPECT_EQ(hex(view_ext::borderColor(*view)), paleGrey(ui::UserInterfaceStyle::light));
  switchTo(ui::UserInterfaceStyle::dark);
  EXPECT_EQ(hex(view_ext::borderColor(*view)), paleGrey(ui::UserInterfaceStyle::dark));
  switchTo(ui::UserInterfaceStyle::light);
  EXPECT_EQ(hex(view_ext::borderColor(*view)), paleGrey(ui::UserInterfaceStyle::light));
}

TEST_F(BorderColorTest, NoneRemovesTheColourAndKeepsItRemoved) {
  view_ext::setBorderColor(*view, ui::Color::red());
  view_ext::setBorderColor(*view, std::nullopt);
  EXPECT_EQ(view_ext::borderColor(*view), std::nullopt);
  switchTo(ui::UserInterfaceStyle::dark);
  EXPECT_EQ(view_ext::borderColor(*view), std::nullopt);
}

TEST_F(BorderColorTest, RepeatedAssignmentsKeepOneHelperAndTheLastColourWins) {
  for (int i = 0; i < 50; ++i) {
    view_ext::setBorderColor(*view, ui::Color::red());
  }
  view_ext::setBorderColor(*view, Colors::mf(MFColors::paleGrey).uiColor());
  ASSERT_EQ(helpers(*view).size(), 1u);
  EXPECT_EQ(helpers(*view).front()->frame(), ui::Rect{});
  switchTo(ui::UserInterfaceStyle::dark);
  EXPECT_EQ(hex(view_ext::borderColor(*view)), paleGrey(ui::UserInterfaceStyle::dark));
}

TEST_F(BorderColorTest, BeforeVersion13TheColourIsSetOnce) {
  ui::Device::setSystemVersion("12.4");
  view_ext::setBorderColor(*view, Colors::mf(MFColors::paleGrey).uiColor());
  switchTo(ui::UserInterfaceStyle::dark);
  EXPECT_EQ(hex(view_ext::borderColor(*view)), paleGrey(ui::UserInterfaceStyle::light));
}

TEST_F(BorderColorTest, HelperDoesNotKeepItsOwnerAlive) {
  auto owner = ui::View::make<ui::View>();
  std::weak_ptr<ui::View> weak = owner;
  view_ext::setBorderColor(*owner, ui::Color::red());
  owner.reset();
  EXPECT_TRUE(weak.expired());
}

} // namespace
