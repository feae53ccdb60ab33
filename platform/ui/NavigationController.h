// A stack of view controllers with a navigation bar: push, pop, pop to root, replace.
#pragma once

#include "platform/ui/NavigationBar.h"
#include "platform/ui/ViewController.h"

namespace ui {

class NavigationController;

class NavigationControllerDelegate {
public:
  virtual ~NavigationControllerDelegate() = default;
  /// Before the incoming controller's viewWillAppear.
  virtual void willShow(NavigationController& /*navigationController*/, ViewController& /*viewController*/,
                        bool /*animated*/) {}
  /// After the incoming controller's viewDidAppear.
  virtual void didShow(NavigationController& /*navigationController*/, ViewController& /*viewController*/,
                       bool /*animated*/) {}
};

/// Transitions take `kNavigationTransitionDuration` when animated: the incoming view slides in from the right
/// (push) or the outgoing one slides out to the right (pop). A new operation finishes a running one first.
class NavigationController : public ViewController {
public:
  NavigationController();
  explicit NavigationController(std::shared_ptr<ViewController> root);

  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
  void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
  /// Pops the top controller; none when only the root is left.
  std::shared_ptr<ViewController> popViewController(bool animated);
  std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
  /// Pops until `controller` is on top; the popped ones, or nothing when it is not in the stack.
  std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController* controller, bool animated);

  std::shared_ptr<ViewController> topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
  /// The top controller, or the controller it presents.
  std::shared_ptr<ViewController> visibleViewController() const;

  const std::shared_ptr<NavigationBar>& navigationBar();
  bool isNavigationBarHidden() const { return barHidden_; }
  void setNavigationBarHidden(bool hidden, bool animated);

  std::weak_ptr<NavigationControllerDelegate> delegate;

  void loadView() override;
  void viewDidLayoutSubviews() override;

private:
  void transition(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to, bool isPush,
                  bool animated, std::vector<std::shared_ptr<ViewController>> leaving);
  void updateBars();
  void placeBar();

  std::vector<std::shared_ptr<ViewController>> stack_;
  std::shared_ptr<NavigationBar> bar_;
  bool barHidden_ = false;
};

} // namespace ui
