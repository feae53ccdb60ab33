// A view model of the eye button for tests: every tap flips the masked flag it shares with the test.
#pragma once

#include "Dazizo/Buttons/CallToActionButtons.h"
#include "platform/rx/Subjects.h"

namespace dazizo::test_support {

struct ToggleMaskViewModel {
  using Input = ZMMaskButton::Input;
  using Output = ZMMaskButton::Output;

  rx::BehaviorRelay<bool> masked;

  Output transform(const Input& input) const {
    input.didTap.drive([masked = masked](const rx::Unit&) { masked.accept(!masked.value()); });
    return Output{masked.asDriver()};
  }
};

/// The boxed view model a button is configured with, flipping `masked`.
inline ZMMaskButton::ViewModel toggling(const rx::BehaviorRelay<bool>& masked) {
  return ZMMaskButton::ViewModel(ToggleMaskViewModel{masked});
}

} // namespace dazizo::test_support
