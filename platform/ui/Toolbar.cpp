#include "platform/ui/Toolbar.h"

#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

namespace {
constexpr Float kItemPadding = 8;
constexpr Float kEdgeMargin = 16;

bool isSpace(const BarButtonItem& item) {
  return item.systemItem == BarButtonItem::SystemItem::flexibleSpace ||
         item.systemItem == BarButtonItem::SystemItem::fixedSpace;
}
} // namespace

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
    } else if (!isSpace(*item)) {
      auto button = std::make_shared<Button>(ButtonType::system);
      button->setTitle(item->title.empty() ? std::nullopt : std::optional<std::string>(item->title));
      if (item->image) {
        button->setImage(item->image);
      }
      button->titleLabel()->setFont(item->style == BarButtonItem::Style::done ? Font::boldSystemFont(17)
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
              // Without a first responder the chain starts at the tapped button.
              i->sendAction(responder ? responder.get() : &c);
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
    if (item.systemItem == BarButtonItem::SystemItem::flexibleSpace) {
      ++flexible;
      continue;
    }
    if (item.systemItem == BarButtonItem::SystemItem::fixedSpace) {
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
    if (items_[i]->systemItem == BarButtonItem::SystemItem::flexibleSpace) {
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
