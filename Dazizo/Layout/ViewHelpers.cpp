#include "Dazizo/Layout/ViewHelpers.h"

#include "Dazizo/Collections/CollectionHelpers.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <cstdlib>
#include <cxxabi.h>
#include <numbers>

namespace dazizo::view_ext {

void addSubViews(ui::View& view, const std::vector<std::shared_ptr<ui::View>>& subviews) {
  for (const auto& subview : subviews) {
    view.addSubview(subview);
  }
}

void removeSubviews(ui::View& view) {
  for (const auto& subview : std::vector<std::shared_ptr<ui::View>>(view.subviews())) {
    subview->removeFromSuperview();
  }
}

void setLeft(ui::View& view, ui::Float x) {
  ui::Rect frame = view.frame();
  frame.origin.x = x;
  view.setFrame(frame);
}

void setRight(ui::View& view, ui::Float x) {
  ui::Rect frame = view.frame();
  frame.origin.x = x - frame.size.width;
  view.setFrame(frame);
}

void rotate(ui::View& view, ui::Float angle) {
  view.setTransform(view.transform().rotatedBy(angle / 180 * std::numbers::pi));
}

void toCircle(ui::View& view) {
  view.layer()->willChange("cornerRadius");
  view.layer()->cornerRadius = view.bounds().size.height / 2;
  view.setClipsToBounds(true);
}

std::string unqualifiedName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments may hold "::" of their own; the class's name is the part after the last "::" before them.
  const std::size_t end = full.find('<');
  const std::size_t separator = full.rfind("::", end);
  return separator == std::string::npos ? full : full.substr(separator + 2);
}

std::vector<ui::ConstraintPtr> pinEdges(ui::View& view, ui::View& container, const ui::EdgeInsets& insets,
                                        ui::LayoutPriority priority) {
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  std::vector<ui::ConstraintPtr> constraints{
      view.topAnchor().constraint(container.topAnchor(), insets.top),
      view.leftAnchor().constraint(container.leftAnchor(), insets.left),
      view.bottomAnchor().constraint(container.bottomAnchor(), -insets.bottom),
      view.rightAnchor().constraint(container.rightAnchor(), -insets.right),
  };
  for (const auto& c : constraints) {
    c->setPriority(priority);
  }
  ui::LayoutConstraint::activate(constraints);
  return constraints;
}

ui::ConstraintPtr setHeight(ui::View& view, ui::Float height) {
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto c = view.heightAnchor().constraintEqualToConstant(height);
  c->setActive(true);
  return c;
}

ui::ConstraintPtr setWidth(ui::View& view, ui::Float width) {
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto c = view.widthAnchor().constraintEqualToConstant(width);
  c->setActive(true);
  return c;
}

ui::Float heightUsingAutoLayoutFor(ui::View& view, ui::Float width) {
  view.layoutIfNeeded();
  return view.systemLayoutSizeFitting(ui::Size{width, ui::View::layoutFittingCompressedSize.height}).height;
}

namespace {
/// The height of the first bar of class Bar under the first window's root view, 0 when there is none.
template <class Bar>
ui::Float firstBarHeight() {
  const auto windows = ui::Application::shared().windows();
  if (windows.empty() || !windows.front()->rootViewController()) {
    return 0;
  }
  const auto all = getAllSubviews<ui::View>(*windows.front()->rootViewController()->view());
  const auto bar = collection::elementWhere(all, [](const auto& v) { return dynamic_cast<Bar*>(v.get()) != nullptr; });
  return bar ? (*bar)->bounds().size.height : 0;
}
} // namespace

ui::Float tabBarHeight() {
  return firstBarHeight<ui::TabBar>();
}

ui::Float navBarHeight() {
  return firstBarHeight<ui::NavigationBar>() + ui::Application::shared().statusBarFrame().size.height;
}

} // namespace dazizo::view_ext

namespace dazizo {

namespace {
std::optional<ui::Size> rootViewSize() {
  const auto& delegate = ui::Application::shared().delegate;
  if (!delegate || !delegate->window || !delegate->window->rootViewController()) {
    return std::nullopt;
  }
  return delegate->window->rootViewController()->view()->bounds().size;
}
} // namespace

ui::Float WidthHeightConstants::windowWidth() {
  return rootViewSize().value_or(ui::Size{}).width;
}

ui::Float WidthHeightConstants::windowHeight() {
  return rootViewSize().value_or(ui::Size{}).height;
}

} // namespace dazizo
