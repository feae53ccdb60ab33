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

#include "platform/ui/Responder.h"

namespace {
// Names of the chain from `start`: views by tag, controllers by title.
Log chain(Responder start) {
  Log names;
  for (Responder r = start; r; r = r.next()) {
    names.push_back(r.view() ? "view " + std::to_string(r.view()->tag) : "controller " + r.viewController()->title());
  }
  return names;
}
} // namespace

TEST_F(ResponderTest, NextFollowsViewsControllersAndPresenters) {
  auto root = ViewController::make<Handler>("root", log);
  root->setTitle("root");
  auto window = show(root);
  window->tag = 1;
  root->view()->tag = 2;
  auto child = ViewController::make<Handler>("child", log);
  child->setTitle("child");
  root->addChild(child);
  root->view()->addSubview(child->view());
  child->didMove(root.get());
  child->view()->tag = 3;
  auto leaf = View::make<View>();
  leaf->tag = 4;
  child->view()->addSubview(leaf);
  EXPECT_EQ(chain(leaf.get()), (Log{"view 4", "view 3", "controller child", "view 2", "controller root", "view 1"}));

  auto sheet = ViewController::make<Handler>("sheet", log);
  sheet->setTitle("sheet");
  sheet->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  root->present(sheet, false);
  sheet->view()->tag = 5;
  EXPECT_EQ(chain(sheet->view().get()), (Log{"view 5", "controller sheet", "controller root", "view 1"}));

  // The chain is the one nil-targeted actions travel.
  auto button = View::make<View>();
  sheet->view()->addSubview(button);
  log.clear();
  View::sendResponderAction(button.get(), "tap", nullptr);
  EXPECT_EQ(log, (Log{"sheet tap", "root tap"}));

  // A detached view and a controller whose view is not loaded end the chain.
  EXPECT_FALSE(Responder(View::make<View>().get()).next());
  auto unloaded = ViewController::make<ViewController>();
  EXPECT_FALSE(Responder(unloaded.get()).next());
  EXPECT_FALSE(Responder().next());
}
