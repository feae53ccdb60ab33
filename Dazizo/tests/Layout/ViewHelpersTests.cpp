// Subviews, descendants, frame edges, names, plain views, fitted heights and the window's metrics.
#include "Dazizo/Cells/CustomTableViewCell.h"
#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dazizo;

namespace {

TEST(ViewHelpersTest, SubviewWithConstraintsIsInPlaceWhenTheClosureRuns) {
  auto parent = ui::View::make<ui::View>();
  auto child = ui::View::make<ui::Label>();
  int calls = 0;
  view_ext::addSubviewWithConstraints(*parent, child, [&](const std::shared_ptr<ui::Label>& added) {
    ++calls;
    EXPECT_EQ(added->superview(), parent);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(child->translatesAutoresizingMaskIntoConstraints());
}

TEST(ViewHelpersTest, AddAndRemoveSubviewsInOrder) {
  auto parent = ui::View::make<ui::View>();
  view_ext::addSubViews(*parent, {});
  EXPECT_TRUE(parent->subviews().empty());
  auto b = ui::View::make<ui::View>(), c = ui::View::make<ui::View>();
  view_ext::addSubViews(*parent, {b, c});
  EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<ui::View>>{b, c}));
  view_ext::setBorderColor(*parent, ui::Color::red());
  view_ext::removeSubviews(*parent);
  EXPECT_TRUE(parent->subviews().empty());
  EXPECT_EQ(b->superview(), nullptr);
}

TEST(ViewHelpersTest, DescendantsComeDepthFirstEachAfterItsOwn) {
  auto a = ui::View::make<ui::Label>();
  auto b = ui::View::make<ui::Label>(), c = ui::View::make<ui::Label>(), d = ui::View::make<ui::Label>();
  auto plain = ui::View::make<ui::View>();
  a->addSubview(b);
  a->addSubview(plain);
  a->addSubview(c);
  b->addSubview(d);
  EXPECT_EQ(view_ext::getAllSubviews<ui::Label>(*a), (std::vector<std::shared_ptr<ui::Label>>{d, b, c}));
  EXPECT_TRUE(view_ext::getAllSubviews<ui::Label>(*d).empty());
}

TEST(ViewHelpersTest, FrameEdgesRotationAndCircle) {
  auto view = ui::View::make<ui::View>(ui::Rect{5, 7, 30, 20});
  view_ext::setRight(*view, 100);
  EXPECT_EQ(view->frame(), (ui::Rect{70, 7, 30, 20}));
  view_ext::setLeft(*view, 100);
  EXPECT_EQ(view->frame(), (ui::Rect{100, 7, 30, 20}));

  view_ext::rotate(*view, 90);
  view_ext::rotate(*view, 90);
  EXPECT_NEAR(view->transform().a, -1, 1e-9);
  EXPECT_NEAR(view->transform().b, 0, 1e-9);

  auto capsule = ui::View::make<ui::View>(ui::Rect{0, 0, 40, 20});
  view_ext::toCircle(*capsule);
  EXPECT_EQ(capsule->layer()->cornerRadius, 10);
  EXPECT_TRUE(capsule->clipsToBounds());
  auto unlaid = ui::View::make<ui::View>();
  view_ext::toCircle(*unlaid);
  EXPECT_EQ(unlaid->layer()->cornerRadius, 0);
}

TEST(ViewHelpersTest, NameHasNoNamespace) {
  EXPECT_EQ(view_ext::name<CustomTableViewCell>(), "CustomTableViewCell");
  EXPECT_EQ(view_ext::name<ui::Label>(), "Label");
}

TEST(ViewHelpersTest, GetViewSetsOnlyWhatIsGiven) {
  auto bare = view_ext::getView<ui::View>(std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(bare->backgroundColor(), std::nullopt);
  EXPECT_TRUE(bare->constraints().empty());
  auto line = view_ext::getView<ui::View>(Colors::mf(MFColors::paleGrey), 1, std::nullopt);
  ASSERT_EQ(line->constraints().size(), 1u);
  EXPECT_EQ(line->constraints().front()->constant(), 1);
  EXPECT_EQ(line->constraints().front()->firstAttribute(), ui::LayoutAttribute::height);
  EXPECT_TRUE(line->backgroundColor().has_value());
}

TEST(ViewHelpersTest, HeightUsingAutoLayoutFollowsTheContent) {
  auto container = ui::View::make<ui::View>();
  auto block = ui::View::make<ui::View>();
  container->addSubview(block);
  view_ext::pinEdges(*block, *container, ui::EdgeInsets{10, 0, 10, 0});
  view_ext::setHeight(*block, 30);
  EXPECT_EQ(view_ext::heightUsingAutoLayoutFor(*container, 200), 50);
  EXPECT_EQ(view_ext::heightUsingAutoLayoutFor(*ui::View::make<ui::View>(), 200), 0);
}

class MetricsTest : public ::testing::Test {
protected:
  MetricsTest() { ui::Application::shared().reset(); }
  ~MetricsTest() override { ui::Application::shared().reset(); }
};

TEST_F(MetricsTest, NothingToMeasureBeforeThereIsAWindow) {
  EXPECT_EQ(WidthHeightConstants::windowWidth(), 0);
  EXPECT_EQ(WidthHeightConstants::windowHeight(), 0);
  EXPECT_EQ(view_ext::tabBarHeight(), 0);
  EXPECT_EQ(view_ext::navBarHeight(), ui::Application::shared().statusBarFrame().size.height);
}

TEST_F(MetricsTest, WindowSizeAndBarsOfTheShownScreen) {
  struct Delegate : ui::ApplicationDelegate {};
  auto delegate = std::make_shared<Delegate>();
  auto tabs = ui::ViewController::make<ui::TabBarController>();
  auto navigation = ui::ViewController::make<ui::NavigationController>();
  navigation->setViewControllers({ui::ViewController::make()}, false);
  tabs->setViewControllers({navigation});
  delegate->window = ui::View::make<ui::Window>();
  delegate->window->setRootViewController(tabs);
  ui::Application::shared().launch(delegate);
  tabs->view()->layoutIfNeeded();

  EXPECT_EQ(WidthHeightConstants::windowWidth(), delegate->window->bounds().size.width);
  EXPECT_EQ(WidthHeightConstants::windowHeight(), delegate->window->bounds().size.height);
  EXPECT_EQ(view_ext::tabBarHeight(), tabs->tabBar()->bounds().size.height);
  EXPECT_GT(view_ext::tabBarHeight(), 0);
  EXPECT_EQ(view_ext::navBarHeight(),
            navigation->navigationBar()->bounds().size.height + ui::Application::shared().statusBarFrame().size.height);
}

} // namespace
