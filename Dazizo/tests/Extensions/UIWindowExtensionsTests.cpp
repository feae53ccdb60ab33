// The controller a window shows on top, through presentations, navigation stacks and tab bars.
#include "Dazizo/Extensions/UIWindowExtensions.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using dazizo::ui_window::topMostViewController;
using ui::NavigationController;
using ui::TabBarController;
using ui::ViewController;

namespace {

/// What a development build writes on standard error; release builds stay silent.
std::string diagnostic(const std::string& text) {
#ifdef NDEBUG
  (void)text;
  return "";
#else
  return text + "\n";
#endif
}

class TopMostTest : public ::testing::Test {
protected:
  TopMostTest() { ui::Application::shared().reset(); }
  ~TopMostTest() override { ui::Application::shared().reset(); }

  std::shared_ptr<ui::Window> show(const std::shared_ptr<ViewController>& root) {
    auto window = ui::View::make<ui::Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    return window;
  }
  static std::shared_ptr<ViewController> screen() { return ViewController::make(); }
  static std::shared_ptr<NavigationController> stack(std::vector<std::shared_ptr<ViewController>> screens) {
    auto navigation = ViewController::make<NavigationController>();
    navigation->setViewControllers(std::move(screens), false);
    return navigation;
  }
  static std::shared_ptr<TabBarController> tabs(std::vector<std::shared_ptr<ViewController>> controllers,
                                                std::size_t selected) {
    auto tabBar = ViewController::make<TabBarController>();
    tabBar->setViewControllers(std::move(controllers));
    tabBar->setSelectedIndex(selected);
    return tabBar;
  }
};

TEST_F(TopMostTest, FollowsTabsStacksAndPresentationsToTheEnd) {
  auto first = screen(), second = screen(), third = screen();
  auto tabBar = tabs({screen(), stack({first, second, third})}, 1);
  auto window = show(tabBar);
  EXPECT_EQ(topMostViewController(*window), third);

  // The third screen presents a stack of one: its screen is on top.
  auto presentedScreen = screen();
  third->present(stack({presentedScreen}), false);
  EXPECT_EQ(topMostViewController(*window), presentedScreen);

  // That screen in turn presents a plain controller (an alert): the alert is on top.
  auto alert = screen();
  presentedScreen->present(alert, false);
  EXPECT_EQ(topMostViewController(*window), alert);

  alert->dismiss(false);
  EXPECT_EQ(topMostViewController(*window), presentedScreen);
}

TEST_F(TopMostTest, ARootStackPresentingTabsYieldsTheSelectedTab) {
  auto root = stack({screen()});
  auto window = show(root);

  auto plainTab = screen();
  auto presentedTabs = tabs({plainTab, screen()}, 0);
  root->present(presentedTabs, false);
  EXPECT_EQ(topMostViewController(*window), plainTab);

  auto last = screen();
  presentedTabs->setViewControllers({screen(), stack({screen(), last})});
  presentedTabs->setSelectedIndex(1);
  EXPECT_EQ(topMostViewController(*window), last) << "the last stacked controller of the selected tab";
}

TEST_F(TopMostTest, NothingOnTopIsNoneWithTheDiagnosticsOfItsCase) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<ui::Window>()> window;
    std::string expectedDiagnostic;
  };
  const Case cases[] = {
      {"window without a root", [] { return ui::View::make<ui::Window>(); },
       diagnostic("☠️ App must have a Root ViewController")},
      {"presented empty stack",
       [this] {
         auto root = screen();
         auto window = show(root);
         root->present(ViewController::make<NavigationController>(), false);
         return window;
       },
       diagnostic("☠️ App must have a Visible ViewController")},
      {"presented tab bar without a selection",
       [this] {
         auto root = screen();
         auto window = show(root);
         root->present(ViewController::make<TabBarController>(), false);
         return window;
       },
       diagnostic("☠️ App must have a Visible ViewController")},
      {"root stack that is empty", [this] { return show(ViewController::make<NavigationController>()); }, ""},
  };
  for (const Case& c : cases) {
    auto window = c.window();
    const auto rootBefore = window->rootViewController();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(topMostViewController(*window), nullptr) << c.name;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.expectedDiagnostic) << c.name;
    EXPECT_EQ(window->rootViewController(), rootBefore) << c.name << ": nothing changes";
    ui::Application::shared().reset();
  }
}

} // namespace
