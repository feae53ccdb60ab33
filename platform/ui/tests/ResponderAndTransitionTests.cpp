#include "platform/foundation/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

using Log = std::vector<std::string>;

/// Handles one action name and records every action that reaches it.
class Handler : public ViewController {
public:
  Handler(std::string name, Log& log, std::string handles = {})
      : name_(std::move(name)), log_(log), handles_(std::move(handles)) {}
  bool handleResponderAction(const std::string& action, const void*) override {
    log_.push_back(name_ + " " + action);
    return action == handles_;
  }
  void willTransition(const TraitCollection& next, ViewControllerTransitionCoordinator& coordinator) override {
    log_.push_back(name_ + " willTransition " + (traitCollection() == next ? "same" : "new"));
    coordinator.animateAlongsideTransition(
        [this] {
          log_.push_back(name_ + " alongside " +
                         (traitCollection().userInterfaceStyle == UserInterfaceStyle::dark ? "dark" : "light"));
        },
        [this] { log_.push_back(name_ + " completion"); });
    ViewController::willTransition(next, coordinator);
  }
  void traitCollectionDidChange(const std::optional<TraitCollection>&) override { log_.push_back(name_ + " traits"); }

private:
  std::string name_;
  Log& log_;
  std::string handles_;
};

class ResponderTest : public ::testing::Test {
protected:
  ResponderTest() {
    Screen::main().reset();
    Application::shared().reset();
  }
  ~ResponderTest() override { Application::shared().reset(); }
  std::shared_ptr<Window> show(const std::shared_ptr<ViewController>& root) {
    auto w = View::make<Window>();
    w->setRootViewController(root);
    w->makeKeyAndVisible();
    w->layoutIfNeeded();
    return w;
  }
  foundation::ScopedVirtualClock clock;
  Log log;
};

} // namespace

TEST_F(ResponderTest, NilTargetActionsClimbThroughViewsAndTheirControllers) {
  auto root = ViewController::make<Handler>("root", log, "save");
  auto child = ViewController::make<Handler>("child", log, "refresh");
  auto window = show(root);
  root->addChild(child);
  root->view()->addSubview(child->view());
  child->didMove(root.get());
  auto leaf = View::make<View>();
  child->view()->addSubview(leaf);

  struct Case {
    std::string action;
    bool handled;
    Log reached;
  };
  const Case cases[] = {
      {"refresh", true, {"child refresh"}},
      {"save", true, {"child save", "root save"}},
      {"unknown", false, {"child unknown", "root unknown"}},
  };
  for (const auto& c : cases) {
    log.clear();
    EXPECT_EQ(View::sendResponderAction(leaf.get(), c.action, nullptr), c.handled) << c.action;
    EXPECT_EQ(log, c.reached) << c.action;
  }
}

TEST_F(ResponderTest, APresentedControllerHandsActionsToItsPresenter) {
  auto root = ViewController::make<Handler>("root", log, "close");
  auto window = show(root);
  auto sheet = ViewController::make<Handler>("sheet", log);
  auto nav = ViewController::make<NavigationController>(sheet);
  nav->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  root->present(nav, false);
  auto leaf = View::make<View>();
  sheet->view()->addSubview(leaf);
  log.clear();

  EXPECT_TRUE(View::sendResponderAction(leaf.get(), "close", nullptr));
  // The sheet inside the navigation controller asks first, then (skipping the window) the presenter.
  EXPECT_EQ(log, (Log{"sheet close", "root close"}));
}

TEST_F(ResponderTest, ABarButtonItemWithoutTargetOrFirstResponderStartsAtItsButton) {
  auto root = ViewController::make<Handler>("root", log, "done");
  auto window = show(root);
  auto done = std::make_shared<BarButtonItem>(BarButtonItem::SystemItem::done);
  done->actionName = "done";
  auto toolbar = std::make_shared<Toolbar>(Rect(0, 0, 375, 44));
  toolbar->setItems({done});
  root->view()->addSubview(toolbar);
  window->layoutIfNeeded(); // the toolbar places its buttons
  ASSERT_EQ(window->firstResponder(), nullptr);
  log.clear();

  std::static_pointer_cast<Control>(toolbar->viewForItem(*done))->simulateTap();
  EXPECT_EQ(log, (Log{"root done"}));
}

TEST_F(ResponderTest, WillTransitionPrecedesATraitChangeAndReachesChildrenAndPresented) {
  auto root = ViewController::make<Handler>("root", log);
  auto child = ViewController::make<Handler>("child", log);
  auto window = show(root);
  root->addChild(child);
  root->view()->addSubview(child->view());
  child->didMove(root.get());
  auto modal = ViewController::make<Handler>("modal", log);
  modal->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  root->present(modal, false);
  log.clear();

  TraitCollection dark;
  dark.userInterfaceStyle = UserInterfaceStyle::dark;
  window->setTraitOverrides(dark);
  EXPECT_EQ(log, (Log{"root willTransition new", "child willTransition new", "modal willTransition new", "root traits",
                      "child traits", "modal traits", "root alongside dark", "child alongside dark",
                      "modal alongside dark", "root completion", "child completion", "modal completion"}));

  // Setting the same traits again is no transition.
  log.clear();
  window->setTraitOverrides(dark);
  EXPECT_TRUE(log.empty());
}
