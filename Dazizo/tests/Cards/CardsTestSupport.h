// What the cards' tests share: recording what a driver delivers, and colours compared in both appearances.
#pragma once

#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Color.h"
#include "platform/ui/TraitCollection.h"
#include "platform/ui/View.h"

#include <map>
#include <string>
#include <utility>

#include <vector>

namespace dazizo::test_support {

template <class T>
class DriverRecorder {
public:
  explicit DriverRecorder(const rx::Driver<T>& driver) {
    driver.drive([this](const T& value) { values.push_back(value); }).disposed(bag_);
    foundation::RunLoop::main().drain();
  }
  std::vector<T> values;

private:
  rx::DisposeBag bag_;
};

/// The elements a single-value driver delivers at once.
template <class T>
std::vector<T> valuesOf(const rx::Driver<T>& driver) {
  return DriverRecorder<T>(driver).values;
}

/// Lays `root` out and runs the main loop on the virtual clock in 10 ms steps for `seconds` (one step at least).
inline void settle(ui::View& root, foundation::VirtualClock& clock, double seconds) {
  double elapsed = 0;
  do {
    root.layoutIfNeeded();
    clock.advance(0.01);
    foundation::RunLoop::main().drain();
    elapsed += 0.01;
  } while (elapsed < seconds);
}

/// The colour's light and dark values, so a dynamic colour compares by what it shows.
inline std::pair<std::string, std::string> shown(const ui::Color& color) {
  ui::TraitCollection light;
  light.userInterfaceStyle = ui::UserInterfaceStyle::light;
  ui::TraitCollection dark;
  dark.userInterfaceStyle = ui::UserInterfaceStyle::dark;
  return {color.resolvedColor(light).hexString(), color.resolvedColor(dark).hexString()};
}
inline std::pair<std::string, std::string> shown(const std::optional<ui::Color>& color) {
  return color ? shown(*color) : std::pair<std::string, std::string>{};
}

/// A fetch service that answers at once: the image registered for an address, or an absent one.
class FakeMediaService final : public UIKitMediaFetchServiceable {
public:
  std::map<std::string, ui::Image> images;
  mutable std::vector<std::string> requested;

  rx::Observable<std::optional<ui::Image>> fetchImage(const std::string& urlString, bool /*isSessionTokenRequired*/,
                                                      bool /*pickFromCache*/) const override {
    requested.push_back(urlString);
    const auto found = images.find(urlString);
    return rx::Observable<std::optional<ui::Image>>::just(found == images.end() ? std::nullopt
                                                                                : std::optional(found->second));
  }
  rx::Observable<std::optional<foundation::Data>> fetchData(const std::string& /*urlString*/,
                                                            bool /*isSessionTokenRequired*/) const override {
    return rx::Observable<std::optional<foundation::Data>>::just(std::nullopt);
  }
};

/// Taps fed by a test into a view model's input.
struct Taps {
  rx::PublishSubject<rx::Unit> subject;
  rx::Driver<rx::Unit> driver() const { return subject.asObservable().asDriverOrEmpty(); }
  void tap() { subject.onNext(rx::Unit{}); }
};

} // namespace dazizo::test_support
