// Showing a flow's screen from anywhere: pushed, presented, or nothing at all without a window or a screen.
#include "Vorara/Routing/ServiceRouter.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace vorara;
using foundation::ScopedVirtualClock;
using ui::ModalPresentationStyle;
using ui::NavigationController;
using ui::ViewController;

namespace {

std::string diagnostic(const std::string& text) {
#ifdef NDEBUG
  (void)text;
  return "";
#else
  return text + "\n";
#endif
}

/// A flow destination that remembers every screen it built.
class Destination : public ControllerNavigable {
public:
  std::shared_ptr<ViewController> viewControllerToRoute() const override {
    built.push_back(ViewController::make());
    return built.back();
  }
  mutable std::vector<std::shared_ptr<ViewController>> built;
};

/// Remembers that a custom presentation asked it for its presentation controller.
class TransitionDelegate : public ui::ViewControllerTransitioningDelegate {
public:
  std::shared_ptr<ui::PresentationController>
  presentationControllerForPresented(const std::shared_ptr<ViewController>& presented,
                                     const std::shared_ptr<ViewController>& presenting,
                                     const std::shared_ptr<ViewController>&) override {
    ++asked;
    return std::make_shared<ui::PresentationController>(presented, presenting);
  }
  int asked = 0;
};

class ServiceRouterTest : public ::testing::Test {
protected:
  ServiceRouterTest() { ui::Application::shared().reset(); }
  ~ServiceRouterTest() override { ui::Application::shared().reset(); }

  std::shared_ptr<ui::Window> show(const std::shared_ptr<ViewController>& root) {
    auto window = ui::View::make<ui::Window>();
    if (root)
      window->setRootViewController(root);
    window->makeKeyAndVisible();
    windows.push_back(window);
    return window;
  }
  static std::shared_ptr<NavigationController> stack(std::vector<std::shared_ptr<ViewController>> screens) {
    auto navigation = ViewController::make<NavigationController>();
    navigation->setViewControllers(std::move(screens), false);
    return navigation;
  }

  ScopedVirtualClock clock;
  Destination destination;
  std::vector<std::shared_ptr<ui::Window>> windows;
};

TEST_F(ServiceRouterTest, PushesOntoTheStackOfTheKeyWindowsTopMostScreenAnimated) {
  auto elsewhere = stack({ViewController::make()});
  show(elsewhere);
  auto first = ViewController::make(), second = ViewController::make();
  auto navigation = stack({first, second});
  show(navigation); // the key window now

  ServiceRouter::route(destination);
  ASSERT_EQ(destination.built.size(), 1u);
  const auto screen = destination.built.front();
  EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{first, second, screen}));
  EXPECT_EQ(elsewhere->viewControllers().size(), 1u);
  EXPECT_EQ(screen->appearState(), ViewController::AppearState::appearing) << "the push is animated";
  clock->advance(ui::kNavigationTransitionDuration);
  EXPECT_EQ(screen->appearState(), ViewController::AppearState::appeared);
  EXPECT_EQ(second->appearState(), ViewController::AppearState::disappeared);
}

TEST_F(ServiceRouterTest, PushesOntoAGivenStackWhateverTheKeyWindowShows) {
  auto shown = stack({ViewController::make()});
  show(shown);
  auto given = stack({ViewController::make()});

  ServiceRouter::route(destination, NavigationPresentationStyle::push(given));
  ASSERT_EQ(destination.built.size(), 1u);
  EXPECT_EQ(given->topViewController(), destination.built.front());
  EXPECT_EQ(shown->viewControllers().size(), 1u);
}

TEST_F(ServiceRouterTest, PresentsOverTheTopMostScreenWithTheStyleAndDelegateGiven) {
  struct Case {
    const char* name;
    NavigationPresentationStyle style;
    ModalPresentationStyle expectedStyle;
    bool animated;
    std::shared_ptr<TransitionDelegate> delegate;
  };
  auto delegate = std::make_shared<TransitionDelegate>();
  const Case cases[] = {
      {"defaults", NavigationPresentationStyle::present(), ModalPresentationStyle::overFullScreen, true, nullptr},
      {"full screen, not animated", NavigationPresentationStyle::present(ModalPresentationStyle::fullScreen, false),
       ModalPresentationStyle::fullScreen, false, nullptr},
      {"page sheet", NavigationPresentationStyle::present(ModalPresentationStyle::pageSheet, true),
       ModalPresentationStyle::pageSheet, true, nullptr},
      {"custom with a transitioning delegate",
       NavigationPresentationStyle::present(ModalPresentationStyle::custom, false, delegate),
       ModalPresentationStyle::custom, false, delegate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Application::shared().reset();
    destination.built.clear();
    auto top = ViewController::make();
    auto navigation = stack({ViewController::make(), top});
    show(navigation);

    ServiceRouter::route(destination, c.style);
    ASSERT_EQ(destination.built.size(), 1u);
    const auto screen = destination.built.front();
    EXPECT_EQ(screen->modalPresentationStyle, c.expectedStyle);
    EXPECT_EQ(screen->transitioningDelegate.lock(), c.delegate);
    EXPECT_EQ(navigation->presentedViewController(), screen) << "presented from the top-most screen's container";
    EXPECT_EQ(screen->isBeingPresented(), c.animated);
    clock->advance(ui::kModalTransitionDuration);
    EXPECT_FALSE(screen->isBeingPresented());
    EXPECT_EQ(screen->appearState(), ViewController::AppearState::appeared);
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "nothing pushed";
  }
  EXPECT_EQ(delegate->asked, 1);
}

TEST_F(ServiceRouterTest, WithoutAKeyWindowNothingIsBuiltOrShown) {
  const NavigationPresentationStyle styles[] = {NavigationPresentationStyle::push(),
                                                NavigationPresentationStyle::push(stack({ViewController::make()})),
                                                NavigationPresentationStyle::present()};
  // No window at all, then a window that is shown but is not the key window.
  for (bool withWindow : {false, true}) {
    if (withWindow) {
      show(stack({ViewController::make()}));
      show(stack({ViewController::make()}));
      windows.pop_back(); // the key window goes away; the other one stays on screen
      ASSERT_EQ(ui::Application::shared().windows().size(), 1u);
      ASSERT_EQ(ui::Application::shared().keyWindow(), nullptr);
    }
    for (const auto& style : styles) {
      ::testing::internal::CaptureStderr();
      ServiceRouter::route(destination, style);
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), diagnostic("could not obtain root navcontroller"));
    }
  }
  EXPECT_TRUE(destination.built.empty());
}

TEST_F(ServiceRouterTest, PushWithoutAStackToPushOntoShowsNothing) {
  auto plain = ViewController::make();
  show(plain);
  ::testing::internal::CaptureStderr();
  ServiceRouter::route(destination);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), diagnostic("could not obtain presentationController"));
  EXPECT_TRUE(destination.built.empty()) << "the screen is not built";
  EXPECT_EQ(plain->presentedViewController(), nullptr);
}

TEST_F(ServiceRouterTest, PresentWithoutATopMostScreenBuildsAndStylesTheScreenButShowsNothing) {
  show(nullptr); // a key window without a root
  auto delegate = std::make_shared<TransitionDelegate>();
  ::testing::internal::CaptureStderr();
  ServiceRouter::route(destination,
                       NavigationPresentationStyle::present(ModalPresentationStyle::custom, true, delegate));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), diagnostic("☠️ App must have a Root ViewController") +
                                                          diagnostic("could not obtain presentationController"));
  ASSERT_EQ(destination.built.size(), 1u);
  const auto screen = destination.built.front();
  EXPECT_EQ(screen->modalPresentationStyle, ModalPresentationStyle::custom);
  EXPECT_EQ(screen->transitioningDelegate.lock(), delegate);
  EXPECT_EQ(screen->presentingViewController(), nullptr);
  EXPECT_EQ(delegate->asked, 0);
}

} // namespace
