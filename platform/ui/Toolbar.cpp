#include "platform/ui/Toolbar.h"

#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

namespace {
const char* systemTitle(BarButtonSystemItem item) {
  switch (item) {
  case BarButtonSystemItem::done:
    return "Done";
  case BarButtonSystemItem::cancel:
    return "Cancel";
  case BarButtonSystemItem::edit:
    return "Edit";
  case BarButtonSystemItem::save:
    return "Save";
  case BarButtonSystemItem::undo:
    return "Undo";
  case BarButtonSystemItem::redo:
    return "Redo";
  default:
    return nullptr;
  }
}
constexpr Float kItemPadding = 8;
constexpr Float kEdgeMargin = 16;
} // namespace

BarButtonItem::BarButtonItem(BarButtonSystemItem item, Action a) : action(std::move(a)), systemItem_(item) {
  if (const char* t = systemTitle(item)) {
    title = t;
  }
  if (item == BarButtonSystemItem::done || item == BarButtonSystemItem::save) {
    style = BarButtonItemStyle::done;
  }
}

BarButtonItem::BarButtonItem(std::string t, BarButtonItemStyle s, Action a)
    : title(std::move(t)), style(s), action(std::move(a)) {}

BarButtonItem::BarButtonItem(Image i, BarButtonItemStyle s, Action a)
    : image(std::move(i)), style(s), action(std::move(a)) {}

BarButtonItem::BarButtonItem(std::shared_ptr<View> view) : customView(std::move(view)) {}

bool BarButtonItem::isSpace() const {
  return systemItem_ == BarButtonSystemItem::flexibleSpace || systemItem_ == BarButtonSystemItem::fixedSpace;
}

bool BarButtonItem::simulateTap(View* firstResponder) {
  if (!isEnabled || isSpace()) {
    return false;
  }
  const auto keep = weak_from_this().lock();
  if (action) {
    action(*this);
    return true;
  }
  if (!actionName.empty() && firstResponder) {
    return View::sendResponderAction(firstResponder, actionName, this);
  }
  return false;
}

Toolbar::Toolbar() : Toolbar(Rect::zero()) {}

Toolbar::Toolbar(const Rect& frame) : View(frame) {}

void Toolbar::setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
  for (auto& v : views_) {
    if (v) {
      v->removeFromSuperview();
    }
  }
  views_.clear();
  items_ = std::move(items);
  for (const auto& item : items_) {
    std::shared_ptr<View> view;
    if (item->customView) {
      view = item->customView;
    } else if (!item->isSpace()) {
      auto button = std::make_shared<Button>(ButtonType::system);
      button->setTitle(item->title);
      if (item->image) {
        button->setImage(item->image);
      }
      button->titleLabel()->setFont(item->style == BarButtonItemStyle::done ? Font::boldSystemFont(17)
                                                                            : Font::systemFont(17));
      if (item->tintColor) {
        button->setTintColor(item->tintColor);
      }
      std::weak_ptr<BarButtonItem> weak = item;
      button->addAction(
          [weak](Control& c) {
            if (auto i = weak.lock()) {
              View* w = c.window();
              const auto responder = w ? static_cast<Window*>(w)->firstResponder() : nullptr;
              i->simulateTap(responder.get());
            }
          },
          ControlEvents::touchUpInside);
      view = button;
    }
    views_.push_back(view);
  }
  setNeedsLayout();
}

std::shared_ptr<View> Toolbar::viewForItem(const BarButtonItem& item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == &item) {
      return views_[i];
    }
  }
  return nullptr;
}

std::vector<Rect> Toolbar::itemFrames() const {
  return frames_;
}

void Toolbar::layoutSubviews() {
  View::layoutSubviews();
  const Rect b = bounds();
  // Fixed widths first; flexible spaces share what is left.
  std::vector<Float> widths(items_.size(), 0);
  Float used = 0;
  int flexible = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const auto& item = *items_[i];
    if (item.systemItem() == BarButtonSystemItem::flexibleSpace) {
      ++flexible;
      continue;
    }
    if (item.systemItem() == BarButtonSystemItem::fixedSpace) {
      widths[i] = item.width;
    } else if (views_[i]) {
      const Size s = item.customView ? views_[i]->bounds().size : views_[i]->intrinsicContentSize();
      widths[i] = item.width > 0 ? item.width : s.width + (item.customView ? 0 : 2 * kItemPadding);
    }
    used += widths[i];
  }
  const Float free = std::max<Float>(0, b.width() - 2 * kEdgeMargin - used);
  frames_.assign(items_.size(), Rect());
  Float x = kEdgeMargin;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->systemItem() == BarButtonSystemItem::flexibleSpace) {
      widths[i] = flexible > 0 ? free / flexible : 0;
    }
    const Float h = views_[i] && items_[i]->customView ? views_[i]->bounds().height() : b.height();
    frames_[i] = Rect(x, (b.height() - h) / 2, widths[i], h);
    if (views_[i]) {
      if (views_[i]->superviewPointer() != this) {
        addSubview(views_[i]);
      }
      views_[i]->setFrame(frames_[i]);
    }
    x += widths[i];
  }
}

} // namespace ui
