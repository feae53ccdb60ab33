// The component gallery: named screens, each a function that makes a view controller showing one component.
#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gallery {

using ScreenFactory = std::function<std::shared_ptr<ui::ViewController>()>;

struct Screen {
  std::string name;
  ScreenFactory make;
};

/// The screens, in the order they were added.
class Registry {
public:
  void add(std::string name, ScreenFactory make) { screens_.push_back({std::move(name), std::move(make)}); }
  const std::vector<Screen>& screens() const { return screens_; }

private:
  std::vector<Screen> screens_;
};

/// Adds every screen of `screens/` (screens/AllScreens.cpp: one line per screen).
void addAllScreens(Registry& registry);

/// The list screen: one row per registered screen; a tap pushes that screen.
std::shared_ptr<ui::ViewController> makeListScreen(const Registry& registry);

/// The gallery's window content: a navigation controller with the list at its root.
std::shared_ptr<ui::ViewController> makeRootController(const Registry& registry);

/// The gallery as an app: its window shows the root controller.
std::shared_ptr<ui::ApplicationDelegate> makeAppDelegate(Registry registry);

/// A file-name form of a screen name ("Text field" → "text-field").
std::string slug(const std::string& name);

} // namespace gallery
