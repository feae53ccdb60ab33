#include "platform/uirx/Reactive.h"

#include "platform/uirx/ScrollProxy.h"

#include <map>

namespace rxui {

using namespace ui;

rx::ControlEvent<Unit> controlEvent(const std::shared_ptr<Control>& control, ControlEvents events) {
  std::weak_ptr<Control> weak = control;
  return rx::ControlEvent<Unit>(rx::Observable<Unit>::create([weak, events](const rx::Observer<Unit>& o) {
    auto c = weak.lock();
    if (!c) {
      o.onCompleted();
      return rx::Disposable::empty();
    }
    auto token = std::make_shared<int>(0);
    c->addTarget(
        token.get(), [o](Control&) { o.onNext(Unit{}); }, events);
    return rx::Disposable::create([weak, token] {
      if (auto c = weak.lock()) {
        c->removeTarget(token.get());
      }
    });
  }));
}

rx::ControlEvent<Unit> tap(const std::shared_ptr<Button>& button) {
  return controlEvent(button, ControlEvents::touchUpInside);
}

rx::ControlEvent<Unit> tap(const std::shared_ptr<BarButtonItem>& item) {
  std::weak_ptr<BarButtonItem> weak = item;
  return rx::ControlEvent<Unit>(rx::Observable<Unit>::create([weak](const rx::Observer<Unit>& o) {
    auto i = weak.lock();
    if (!i) {
      o.onCompleted();
      return rx::Disposable::empty();
    }
    auto token = std::make_shared<int>(0);
    i->addTapHandler(token.get(), [o](BarButtonItem&) { o.onNext(Unit{}); });
    return rx::Disposable::create([weak, token] {
      if (auto i = weak.lock()) {
        i->removeTapHandler(token.get());
      }
    });
  }));
}

rx::ControlProperty<std::optional<std::string>> text(const std::shared_ptr<TextField>& field) {
  using Text = std::optional<std::string>;
  const auto edits = controlProperty<TextField, Text>(
      field, ControlEvents::allEditingEvents | ControlEvents::valueChanged, [](TextField& f) { return Text(f.text()); },
      [](TextField& f, const Text& v) { f.setText(v.value_or("")); });
  // Texts set by code (which send no editing event) join the typed ones.
  std::weak_ptr<TextField> weak = field;
  auto setByCode = rx::Observable<Text>::create([weak](const rx::Observer<Text>& o) {
    auto f = weak.lock();
    if (!f) {
      o.onCompleted();
      return rx::Disposable::empty();
    }
    const auto id = f->addTextObserver([o](TextField& changed) { o.onNext(Text(changed.text())); });
    return rx::Disposable::create([weak, id] {
      if (auto f = weak.lock()) {
        f->removeTextObserver(id);
      }
    });
  });
  return rx::ControlProperty<Text>(
      rx::Observable<Text>::merge({static_cast<const rx::Observable<Text>&>(edits), setByCode}), edits.asObserver());
}

rx::ControlEvent<Unit> editingDidBegin(const std::shared_ptr<TextField>& field) {
  return controlEvent(field, ControlEvents::editingDidBegin);
}
rx::ControlEvent<Unit> editingChanged(const std::shared_ptr<TextField>& field) {
  return controlEvent(field, ControlEvents::editingChanged);
}
rx::ControlEvent<Unit> editingDidEnd(const std::shared_ptr<TextField>& field) {
  return controlEvent(field, ControlEvents::editingDidEnd);
}
rx::ControlEvent<Unit> editingDidEndOnExit(const std::shared_ptr<TextField>& field) {
  return controlEvent(field, ControlEvents::editingDidEndOnExit);
}

rx::ControlProperty<int> selectedSegmentIndex(const std::shared_ptr<SegmentedControl>& control) {
  return controlProperty<SegmentedControl, int>(
      control, ControlEvents::valueChanged, [](SegmentedControl& c) { return c.selectedSegmentIndex(); },
      [](SegmentedControl& c, const int& v) { c.setSelectedSegmentIndex(v); });
}

rx::ControlProperty<bool> isOn(const std::shared_ptr<Switch>& control) {
  return controlProperty<Switch, bool>(
      control, ControlEvents::valueChanged, [](Switch& c) { return c.isOn(); },
      [](Switch& c, const bool& v) { c.setOn(v); });
}

rx::ControlProperty<float> value(const std::shared_ptr<Slider>& control) {
  return controlProperty<Slider, float>(
      control, ControlEvents::valueChanged, [](Slider& c) { return c.value(); },
      [](Slider& c, const float& v) { c.setValue(v); });
}

rx::ControlProperty<int> currentPage(const std::shared_ptr<PageControl>& control) {
  return controlProperty<PageControl, int>(
      control, ControlEvents::valueChanged, [](PageControl& c) { return c.currentPage(); },
      [](PageControl& c, const int& v) { c.setCurrentPage(v); });
}

rx::ControlEvent<std::shared_ptr<GestureRecognizer>> event(const std::shared_ptr<GestureRecognizer>& recognizer) {
  using R = std::shared_ptr<GestureRecognizer>;
  std::weak_ptr<GestureRecognizer> weak = recognizer;
  return rx::ControlEvent<R>(rx::Observable<R>::create([weak](const rx::Observer<R>& o) {
    auto g = weak.lock();
    if (!g) {
      o.onCompleted();
      return rx::Disposable::empty();
    }
    auto token = std::make_shared<int>(0);
    g->addTarget(token.get(), [o](GestureRecognizer& r) { o.onNext(r.shared_from_this()); });
    return rx::Disposable::create([weak, token] {
      if (auto g = weak.lock()) {
        g->removeTarget(token.get());
      }
    });
  }));
}

// ---- binders ----

rx::Binder<int> numberOfPages(const std::shared_ptr<PageControl>& control) {
  return rx::Binder<int>(control, [](PageControl& c, int pages) { c.setNumberOfPages(pages); });
}
rx::Binder<bool> isHidden(const std::shared_ptr<View>& view) {
  return rx::Binder<bool>(view, [](View& v, bool h) { v.setHidden(h); });
}
rx::Binder<bool> isUserInteractionEnabled(const std::shared_ptr<View>& view) {
  return rx::Binder<bool>(view, [](View& v, bool e) { v.isUserInteractionEnabled = e; });
}
rx::Binder<Float> alpha(const std::shared_ptr<View>& view) {
  return rx::Binder<Float>(view, [](View& v, Float a) { v.setAlpha(a); });
}
rx::Binder<std::optional<Color>> backgroundColor(const std::shared_ptr<View>& view) {
  return rx::Binder<std::optional<Color>>(view,
                                          [](View& v, const std::optional<Color>& c) { v.setBackgroundColor(c); });
}
rx::Binder<bool> isEnabled(const std::shared_ptr<Control>& control) {
  return rx::Binder<bool>(control, [](Control& c, bool e) { c.setEnabled(e); });
}
rx::Binder<bool> isSelected(const std::shared_ptr<Control>& control) {
  return rx::Binder<bool>(control, [](Control& c, bool s) { c.setSelected(s); });
}
rx::Binder<std::optional<std::string>> text(const std::shared_ptr<Label>& label) {
  return rx::Binder<std::optional<std::string>>(
      label, [](Label& l, const std::optional<std::string>& t) { l.setText(t.value_or("")); });
}
rx::Binder<std::optional<AttributedString>> attributedText(const std::shared_ptr<Label>& label) {
  return rx::Binder<std::optional<AttributedString>>(label, [](Label& l, const std::optional<AttributedString>& t) {
    l.setAttributedText(t.value_or(AttributedString()));
  });
}
rx::Binder<Color> textColor(const std::shared_ptr<Label>& label) {
  return rx::Binder<Color>(label, [](Label& l, const Color& c) { l.setTextColor(c); });
}
rx::Binder<std::optional<Image>> image(const std::shared_ptr<ImageView>& imageView) {
  return rx::Binder<std::optional<Image>>(imageView,
                                          [](ImageView& v, const std::optional<Image>& i) { v.setImage(i); });
}
rx::Binder<std::optional<std::string>> title(const std::shared_ptr<Button>& button, ControlState state) {
  return rx::Binder<std::optional<std::string>>(
      button, [state](Button& b, const std::optional<std::string>& t) { b.setTitle(t, state); });
}
rx::Binder<std::optional<Image>> image(const std::shared_ptr<Button>& button, ControlState state) {
  return rx::Binder<std::optional<Image>>(button,
                                          [state](Button& b, const std::optional<Image>& i) { b.setImage(i, state); });
}
rx::Binder<bool> isAnimating(const std::shared_ptr<ActivityIndicatorView>& indicator) {
  return rx::Binder<bool>(indicator, [](ActivityIndicatorView& v, bool a) {
    if (a) {
      v.startAnimating();
    } else {
      v.stopAnimating();
    }
  });
}
rx::Observable<AttributedString> attributedTextChanges(const std::shared_ptr<Label>& label) {
  std::weak_ptr<Label> weak = label;
  return rx::Observable<AttributedString>::create([weak](const rx::Observer<AttributedString>& observer) {
    const auto target = weak.lock();
    if (!target) {
      observer.onCompleted();
      return rx::Disposable();
    }
    const auto id = target->addTextObserver([observer](const AttributedString& text) { observer.onNext(text); });
    return rx::Disposable::create([weak, id] {
      if (const auto l = weak.lock()) {
        l->removeTextObserver(id);
      }
    });
  });
}

rx::Binder<float> progress(const std::shared_ptr<ProgressView>& progressView) {
  return rx::Binder<float>(progressView, [](ProgressView& v, float p) { v.setProgress(p); });
}
rx::Binder<bool> isRefreshing(const std::shared_ptr<RefreshControl>& control) {
  return rx::Binder<bool>(control, [](RefreshControl& c, bool r) {
    if (r) {
      c.beginRefreshing();
    } else {
      c.endRefreshing();
    }
  });
}

// ---- scroll views ----

namespace detail {

namespace {

/// Forwards to the delegate that was there before (whatever kind it is) and publishes.
class Proxy : public CollectionViewDelegate, public TableViewDelegate {
public:
  ScrollEvents events;
  std::weak_ptr<ScrollViewDelegate> forward;
  std::weak_ptr<TableViewDelegate> forwardTable;
  std::weak_ptr<CollectionViewDelegate> forwardCollection;

  void scrollViewDidScroll(ScrollView& s) override {
    if (auto f = forward.lock()) {
      f->scrollViewDidScroll(s);
    }
    events.didScroll.onNext({});
  }
  void scrollViewWillBeginDragging(ScrollView& s) override {
    if (auto f = forward.lock()) {
      f->scrollViewWillBeginDragging(s);
    }
    events.willBeginDragging.onNext({});
  }
  void scrollViewWillEndDragging(ScrollView& s, Point v, Point& target) override {
    if (auto f = forward.lock()) {
      f->scrollViewWillEndDragging(s, v, target);
    }
  }
  void scrollViewDidEndDragging(ScrollView& s, bool decelerate) override {
    if (auto f = forward.lock()) {
      f->scrollViewDidEndDragging(s, decelerate);
    }
    events.didEndDragging.onNext(decelerate);
  }
  void scrollViewWillBeginDecelerating(ScrollView& s) override {
    if (auto f = forward.lock()) {
      f->scrollViewWillBeginDecelerating(s);
    }
  }
  void scrollViewDidEndDecelerating(ScrollView& s) override {
    if (auto f = forward.lock()) {
      f->scrollViewDidEndDecelerating(s);
    }
    events.didEndDecelerating.onNext({});
  }
  void scrollViewDidEndScrollingAnimation(ScrollView& s) override {
    if (auto f = forward.lock()) {
      f->scrollViewDidEndScrollingAnimation(s);
    }
    events.didEndScrollingAnimation.onNext({});
  }
  // Table.
  std::optional<Float> heightForRow(TableView& t, const IndexPath& p) override {
    auto f = forwardTable.lock();
    return f ? f->heightForRow(t, p) : std::nullopt;
  }
  std::optional<Float> estimatedHeightForRow(TableView& t, const IndexPath& p) override {
    auto f = forwardTable.lock();
    return f ? f->estimatedHeightForRow(t, p) : std::nullopt;
  }
  std::optional<Float> heightForHeader(TableView& t, int s) override {
    auto f = forwardTable.lock();
    return f ? f->heightForHeader(t, s) : std::nullopt;
  }
  std::optional<Float> heightForFooter(TableView& t, int s) override {
    auto f = forwardTable.lock();
    return f ? f->heightForFooter(t, s) : std::nullopt;
  }
  std::shared_ptr<View> viewForHeader(TableView& t, int s) override {
    auto f = forwardTable.lock();
    return f ? f->viewForHeader(t, s) : nullptr;
  }
  std::shared_ptr<View> viewForFooter(TableView& t, int s) override {
    auto f = forwardTable.lock();
    return f ? f->viewForFooter(t, s) : nullptr;
  }
  void willDisplay(TableView& t, TableViewCell& c, const IndexPath& p) override {
    if (auto f = forwardTable.lock()) {
      f->willDisplay(t, c, p);
    }
  }
  void didEndDisplaying(TableView& t, TableViewCell& c, const IndexPath& p) override {
    if (auto f = forwardTable.lock()) {
      f->didEndDisplaying(t, c, p);
    }
  }
  std::optional<IndexPath> willSelectRow(TableView& t, const IndexPath& p) override {
    auto f = forwardTable.lock();
    return f ? f->willSelectRow(t, p) : std::optional<IndexPath>(p);
  }
  void didSelectRow(TableView& t, const IndexPath& p) override {
    if (auto f = forwardTable.lock()) {
      f->didSelectRow(t, p);
    }
    events.itemSelected.onNext(p);
  }
  void didDeselectRow(TableView& t, const IndexPath& p) override {
    if (auto f = forwardTable.lock()) {
      f->didDeselectRow(t, p);
    }
    events.itemDeselected.onNext(p);
  }
  // Collection.
  bool shouldSelectItem(CollectionView& c, const IndexPath& p) override {
    auto f = forwardCollection.lock();
    return f ? f->shouldSelectItem(c, p) : true;
  }
  void didSelectItem(CollectionView& c, const IndexPath& p) override {
    if (auto f = forwardCollection.lock()) {
      f->didSelectItem(c, p);
    }
    events.itemSelected.onNext(p);
  }
  void didDeselectItem(CollectionView& c, const IndexPath& p) override {
    if (auto f = forwardCollection.lock()) {
      f->didDeselectItem(c, p);
    }
    events.itemDeselected.onNext(p);
  }
  std::optional<Size> sizeForItem(CollectionView& c, const IndexPath& p) override {
    auto f = forwardCollection.lock();
    return f ? f->sizeForItem(c, p) : std::nullopt;
  }
  std::optional<EdgeInsets> insetForSection(CollectionView& c, int s) override {
    auto f = forwardCollection.lock();
    return f ? f->insetForSection(c, s) : std::nullopt;
  }
  std::optional<Float> minimumLineSpacing(CollectionView& c, int s) override {
    auto f = forwardCollection.lock();
    return f ? f->minimumLineSpacing(c, s) : std::nullopt;
  }
  std::optional<Float> minimumInteritemSpacing(CollectionView& c, int s) override {
    auto f = forwardCollection.lock();
    return f ? f->minimumInteritemSpacing(c, s) : std::nullopt;
  }
  std::optional<Size> referenceSizeForHeader(CollectionView& c, int s) override {
    auto f = forwardCollection.lock();
    return f ? f->referenceSizeForHeader(c, s) : std::nullopt;
  }
  std::optional<Size> referenceSizeForFooter(CollectionView& c, int s) override {
    auto f = forwardCollection.lock();
    return f ? f->referenceSizeForFooter(c, s) : std::nullopt;
  }
  void willDisplay(CollectionView& c, CollectionViewCell& cell, const IndexPath& p) override {
    if (auto f = forwardCollection.lock()) {
      f->willDisplay(c, cell, p);
    }
  }
  void didEndDisplaying(CollectionView& c, CollectionViewCell& cell, const IndexPath& p) override {
    if (auto f = forwardCollection.lock()) {
      f->didEndDisplaying(c, cell, p);
    }
  }
};

struct Entry {
  std::weak_ptr<ScrollView> view;
  std::shared_ptr<Proxy> proxy;
};

std::map<const ScrollView*, Entry>& proxies() {
  static std::map<const ScrollView*, Entry> map;
  return map;
}

} // namespace

ScrollEvents& scrollEvents(const std::shared_ptr<ScrollView>& view) {
  auto& map = proxies();
  for (auto it = map.begin(); it != map.end();) {
    it = it->second.view.expired() ? map.erase(it) : std::next(it);
  }
  auto& entry = map[view.get()];
  if (!entry.proxy) {
    entry.view = view;
    entry.proxy = std::make_shared<Proxy>();
    if (auto* table = dynamic_cast<TableView*>(view.get())) {
      entry.proxy->forwardTable = table->tableDelegate();
      entry.proxy->forward = table->tableDelegate().lock();
      table->setDelegate(std::static_pointer_cast<TableViewDelegate>(entry.proxy));
    } else if (auto* collection = dynamic_cast<CollectionView*>(view.get())) {
      entry.proxy->forwardCollection = collection->collectionDelegate();
      entry.proxy->forward = collection->collectionDelegate().lock();
      collection->setDelegate(std::static_pointer_cast<CollectionViewDelegate>(entry.proxy));
    } else {
      entry.proxy->forward = view->delegate;
      view->delegate = std::static_pointer_cast<TableViewDelegate>(entry.proxy);
    }
  }
  return entry.proxy->events;
}

} // namespace detail

rx::ControlProperty<Point> contentOffset(const std::shared_ptr<ScrollView>& scrollView) {
  std::weak_ptr<ScrollView> weak = scrollView;
  auto& events = detail::scrollEvents(scrollView);
  auto values = rx::Observable<Point>::create([weak, scrolls = events.didScroll](const rx::Observer<Point>& o) {
    auto s = weak.lock();
    if (!s) {
      o.onCompleted();
      return rx::Disposable::empty();
    }
    o.onNext(s->contentOffset());
    return scrolls.subscribe([weak, o](const Unit&) {
      if (auto s = weak.lock()) {
        o.onNext(s->contentOffset());
      }
    });
  });
  rx::Binder<Point> sink(scrollView, [](ScrollView& s, const Point& p) { s.setContentOffset(p); });
  return rx::ControlProperty<Point>(values, sink.asObserver());
}

rx::ControlEvent<Unit> didScroll(const std::shared_ptr<ScrollView>& s) {
  return rx::ControlEvent<Unit>(rx::Observable<Unit>(detail::scrollEvents(s).didScroll));
}
rx::ControlEvent<Unit> willBeginDragging(const std::shared_ptr<ScrollView>& s) {
  return rx::ControlEvent<Unit>(rx::Observable<Unit>(detail::scrollEvents(s).willBeginDragging));
}
rx::ControlEvent<bool> didEndDragging(const std::shared_ptr<ScrollView>& s) {
  return rx::ControlEvent<bool>(rx::Observable<bool>(detail::scrollEvents(s).didEndDragging));
}
rx::ControlEvent<Unit> didEndDecelerating(const std::shared_ptr<ScrollView>& s) {
  return rx::ControlEvent<Unit>(rx::Observable<Unit>(detail::scrollEvents(s).didEndDecelerating));
}
rx::ControlEvent<Unit> didEndScrollingAnimation(const std::shared_ptr<ScrollView>& s) {
  return rx::ControlEvent<Unit>(rx::Observable<Unit>(detail::scrollEvents(s).didEndScrollingAnimation));
}

} // namespace rxui
