#include "platform/ui/NavigationBar.h"

namespace ui {

BarButtonItem::BarButtonItem(SystemItem item, Action act) : systemItem(item), action(std::move(act)) {
  switch (item) {
  case SystemItem::done:
    title = "Done";
    style = Style::done;
    break;
  case SystemItem::cancel:
    title = "Cancel";
    break;
  case SystemItem::edit:
    title = "Edit";
    break;
  case SystemItem::save:
    title = "Save";
    style = Style::done;
    break;
  case SystemItem::close:
    title = "Close";
    break;
  case SystemItem::add:
  case SystemItem::flexibleSpace:
  case SystemItem::fixedSpace:
    break;
  }
}

void BarButtonItem::addTapHandler(const void* identity, Action handler) {
  tapHandlers_.emplace_back(identity, std::move(handler));
}

void BarButtonItem::removeTapHandler(const void* identity) {
  std::erase_if(tapHandlers_, [&](const auto& h) { return h.first == identity; });
}

bool BarButtonItem::sendAction(View* firstResponder) {
  if (!isEnabled) {
    return false;
  }
  if (action || !tapHandlers_.empty()) {
    if (action) {
      action(*this);
    }
    for (const auto& [identity, handler] : std::vector(tapHandlers_)) {
      handler(*this);
    }
    return true;
  }
  if (!actionName.empty() && firstResponder) {
    return View::sendResponderAction(firstResponder, actionName, this);
  }
  return false;
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const {
  return leftBarButtonItems.empty() ? nullptr : leftBarButtonItems.front();
}

std::shared_ptr<BarButtonItem> NavigationItem::rightBarButtonItem() const {
  return rightBarButtonItems.empty() ? nullptr : rightBarButtonItems.front();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) {
  leftBarButtonItems.clear();
  if (item) {
    leftBarButtonItems.push_back(std::move(item));
  }
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) {
  rightBarButtonItems.clear();
  if (item) {
    rightBarButtonItems.push_back(std::move(item));
  }
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool /*animated*/) {
  items_ = std::move(items);
  setNeedsLayout();
}

std::optional<std::string> NavigationBar::backButtonTitle() const {
  const auto back = backItem();
  const auto top = topItem();
  if (!back || !top || top->hidesBackButton) {
    return std::nullopt;
  }
  if (back->backBarButtonItem) {
    return back->backBarButtonItem->title;
  }
  if (back->backButtonTitle) {
    return back->backButtonTitle;
  }
  return back->title.empty() ? std::string("Back") : back->title;
}

} // namespace ui
