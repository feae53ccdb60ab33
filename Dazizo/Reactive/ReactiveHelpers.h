// The stream helpers of the kit: optional elements, and a view controller's appearance as driver streams.
//
// `asDriverOrEmpty()` (a failure ends the driver silently) and `skipNil()` (absent elements dropped, present
// ones unwrapped) are members of `rx::Observable` and `rx::Driver`; this header adds what they do not cover.
#pragma once

#include "platform/rx/Rx.h"

#include <concepts>
#include <memory>
#include <optional>

namespace ui {
class ViewController;
}

namespace dazizo {

/// An optional value of some `Wrapped` type (what `skipNil` accepts as an element).
template <class T>
concept OptionalType = requires(const T& value) {
  typename T::value_type;
  { value.has_value() } -> std::convertible_to<bool>;
};

/// True when the optional holds a value.
template <OptionalType T>
bool hasValue(const T& value) {
  return value.has_value();
}

/// A controller's appearance events as driver streams of ticks. Each is observed before the controller's own
/// method (and any override) runs, and holds the controller weakly; a new stream is made at each call.
namespace controller_rx {

/// One tick, at the first `viewWillAppear` after subscribing (not at `viewDidLoad`): a screen that subscribes in
/// its own `viewDidLoad` hears of it just before it first appears. Later appearances are suppressed.
rx::Driver<rx::Unit> viewDidLoad(const std::shared_ptr<ui::ViewController>& controller);
/// One tick per `viewWillAppear`.
rx::Driver<rx::Unit> viewWillAppear(const std::shared_ptr<ui::ViewController>& controller);
/// One tick per `viewDidAppear`.
rx::Driver<rx::Unit> viewDidAppear(const std::shared_ptr<ui::ViewController>& controller);
/// One tick per `viewWillDisappear`.
rx::Driver<rx::Unit> viewWillDisappear(const std::shared_ptr<ui::ViewController>& controller);

} // namespace controller_rx

} // namespace dazizo
