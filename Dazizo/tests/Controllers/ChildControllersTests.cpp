// Child controllers, the kit's view tags and its notification names.
#include "Dazizo/Controllers/ChildControllers.h"
#include "Dazizo/Controllers/NotificationNames.h"
#include "Dazizo/Controllers/ViewTags.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

/// Records what the child is told, and whether its view was placed by then.
class Child : public ui::ViewController {
public:
  void didMove(ui::ViewController* parent) override {
    ui::ViewController::didMove(parent);
    moves.push_back({parent, isViewLoaded() && view()->superview() != nullptr});
  }
  struct Move {
    ui::ViewController* parent;
    bool viewPlaced;
  };
  std::vector<Move> moves;
};

TEST(ChildControllersTest, EmbeddedChildFillsTheContainerAndHearsOfItsParentAfterwards) {
  auto parent = ui::ViewController::make();
  auto container = ui::View::make<ui::View>(ui::Rect{0, 0, 200, 120});
  parent->view()->addSubview(container);
  auto child = ui::ViewController::make<Child>();
  controller_ext::addChildVc(*parent, *container, child);

  EXPECT_EQ(parent->children(), (std::vector<std::shared_ptr<ui::ViewController>>{child}));
  EXPECT_EQ(container->subviews().back(), child->view());
  ASSERT_FALSE(child->moves.empty());
  EXPECT_EQ(child->moves.back().parent, parent.get());
  EXPECT_TRUE(child->moves.back().viewPlaced);
  container->layoutIfNeeded();
  EXPECT_EQ(child->view()->frame(), (ui::Rect{0, 0, 200, 120}));

  controller_ext::removeChildVc(*child);
  EXPECT_TRUE(parent->children().empty());
  EXPECT_EQ(child->view()->superview(), nullptr);
}

TEST(ChildControllersTest, AttachingWithoutAViewOrWithNothing) {
  auto parent = ui::ViewController::make();
  controller_ext::addChildVC(*parent, nullptr);
  EXPECT_TRUE(parent->children().empty());
  auto child = ui::ViewController::make<Child>();
  controller_ext::addChildVC(*parent, child);
  EXPECT_EQ(parent->children().size(), 1u);
  EXPECT_FALSE(child->isViewLoaded());
  EXPECT_EQ(child->moves.back().parent, parent.get());
}

TEST(ViewTagsTest, OnlyTheKitsNumbersAreTags) {
  EXPECT_EQ(view_tags::fromRawValue(34), ViewTags::sharedPlayerContainerView);
  EXPECT_EQ(view_tags::fromRawValue(36), std::nullopt);
  EXPECT_EQ(view_tags::fromRawValue(0), std::nullopt);
  EXPECT_EQ(view_tags::rawValue(ViewTags::sharedPlayerView), 35);
  EXPECT_EQ(notification_name::orientationChanged, "orientationChanged");
}

} // namespace
