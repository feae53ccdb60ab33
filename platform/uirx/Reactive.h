// Reactive extensions of the UI controls and views: event streams, control properties and binders.
// Streams deliver on the main thread; binders hold their view weakly and drop values once it is gone.
#pragma once

#include "platform/rx/Rx.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StatusViews.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ValueControls.h"

namespace rxui {

using rx::Unit;

// ---- control events and properties ----

/// One element per sending of any of the events.
rx::ControlEvent<Unit> controlEvent(const std::shared_ptr<ui::Control>& control, ui::ControlEvents events);
/// touchUpInside.
rx::ControlEvent<Unit> tap(const std::shared_ptr<ui::Button>& button);
/// One event per tap of the bar button item that it handles (enabled); completes when the item is gone.
rx::ControlEvent<Unit> tap(const std::shared_ptr<ui::BarButtonItem>& item);

/// A property read with `get` now and after each of the events, written with `set`.
template <class C, class T>
rx::ControlProperty<T> controlProperty(const std::shared_ptr<C>& control, ui::ControlEvents events,
                                       std::function<T(C&)> get, std::function<void(C&, const T&)> set) {
  std::weak_ptr<C> weak = control;
  auto values = rx::Observable<T>::create([weak, events, get](const rx::Observer<T>& o) {
    auto c = weak.lock();
    if (!c) {
      o.onCompleted();
      return rx::Disposable::empty();
    }
    o.onNext(get(*c));
    auto token = std::make_shared<int>(0);
    c->addTarget(
        token.get(), [o, get](ui::Control& sender) { o.onNext(get(static_cast<C&>(sender))); }, events);
    return rx::Disposable::create([weak, token] {
      if (auto c = weak.lock()) {
        c->removeTarget(token.get());
      }
    });
  });
  rx::Binder<T> sink(control, [set](C& c, const T& v) { set(c, v); });
  return rx::ControlProperty<T>(values, sink.asObserver());
}

/// The text, on every editing event and value change; setting it sends no event.
rx::ControlProperty<std::optional<std::string>> text(const std::shared_ptr<ui::TextField>& field);
rx::ControlEvent<Unit> editingDidBegin(const std::shared_ptr<ui::TextField>& field);
rx::ControlEvent<Unit> editingChanged(const std::shared_ptr<ui::TextField>& field);
rx::ControlEvent<Unit> editingDidEnd(const std::shared_ptr<ui::TextField>& field);
rx::ControlEvent<Unit> editingDidEndOnExit(const std::shared_ptr<ui::TextField>& field);
rx::ControlProperty<int> selectedSegmentIndex(const std::shared_ptr<ui::SegmentedControl>& control);
rx::ControlProperty<bool> isOn(const std::shared_ptr<ui::Switch>& control);
rx::ControlProperty<float> value(const std::shared_ptr<ui::Slider>& control);
rx::ControlProperty<int> currentPage(const std::shared_ptr<ui::PageControl>& control);

/// Every action of the recogniser (began, changed, ended, cancelled; a tap's recognition).
rx::ControlEvent<std::shared_ptr<ui::GestureRecognizer>>
event(const std::shared_ptr<ui::GestureRecognizer>& recognizer);

// ---- binders ----

rx::Binder<bool> isHidden(const std::shared_ptr<ui::View>& view);
rx::Binder<bool> isUserInteractionEnabled(const std::shared_ptr<ui::View>& view);
rx::Binder<ui::Float> alpha(const std::shared_ptr<ui::View>& view);
rx::Binder<std::optional<ui::Color>> backgroundColor(const std::shared_ptr<ui::View>& view);
rx::Binder<bool> isEnabled(const std::shared_ptr<ui::Control>& control);
rx::Binder<bool> isSelected(const std::shared_ptr<ui::Control>& control);
rx::Binder<std::optional<std::string>> text(const std::shared_ptr<ui::Label>& label);
rx::Binder<std::optional<ui::AttributedString>> attributedText(const std::shared_ptr<ui::Label>& label);
/// The label's attributed text after each change of its text (not the text it has now), on the main thread; the
/// label is held weakly, and a subscription made after it is gone completes at once.
rx::Observable<ui::AttributedString> attributedTextChanges(const std::shared_ptr<ui::Label>& label);
rx::Binder<ui::Color> textColor(const std::shared_ptr<ui::Label>& label);
rx::Binder<std::optional<ui::Image>> image(const std::shared_ptr<ui::ImageView>& imageView);
rx::Binder<std::optional<std::string>> title(const std::shared_ptr<ui::Button>& button,
                                             ui::ControlState state = ui::ControlState::normal);
rx::Binder<std::optional<ui::Image>> image(const std::shared_ptr<ui::Button>& button,
                                           ui::ControlState state = ui::ControlState::normal);
rx::Binder<bool> isAnimating(const std::shared_ptr<ui::ActivityIndicatorView>& indicator);
rx::Binder<float> progress(const std::shared_ptr<ui::ProgressView>& progressView);
/// true begins refreshing, false ends it.
rx::Binder<bool> isRefreshing(const std::shared_ptr<ui::RefreshControl>& control);
/// The page control's number of pages (its current page is kept within them).
rx::Binder<int> numberOfPages(const std::shared_ptr<ui::PageControl>& control);

// ---- scroll views ----

/// The content offset: the current one, then one per change; writing scrolls.
rx::ControlProperty<ui::Point> contentOffset(const std::shared_ptr<ui::ScrollView>& scrollView);
rx::ControlEvent<Unit> didScroll(const std::shared_ptr<ui::ScrollView>& scrollView);
rx::ControlEvent<Unit> willBeginDragging(const std::shared_ptr<ui::ScrollView>& scrollView);
rx::ControlEvent<bool> didEndDragging(const std::shared_ptr<ui::ScrollView>& scrollView);
rx::ControlEvent<Unit> didEndDecelerating(const std::shared_ptr<ui::ScrollView>& scrollView);
rx::ControlEvent<Unit> didEndScrollingAnimation(const std::shared_ptr<ui::ScrollView>& scrollView);

} // namespace rxui
