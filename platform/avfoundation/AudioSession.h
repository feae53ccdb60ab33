// The process's audio session: activation and the hardware output volume, observable.
#pragma once

#include "platform/rx/Subjects.h"

#include <memory>
#include <stdexcept>

namespace avfoundation {

/// Activation was refused.
class AudioSessionError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class AudioSession {
public:
  static const std::shared_ptr<AudioSession>& sharedInstance();

  /// Throws `AudioSessionError` when activation is refused (see `simulateActivationFailure`).
  void setActive(bool active);
  bool isActive() const { return active_; }

  /// The output volume, 0...1 (0.5 at start); observe it with `rx::observeProperty(session,
  /// &AudioSession::outputVolume)`. Only the hardware changes it: `simulateOutputVolumeChange`.
  rx::BehaviorRelay<float> outputVolume{0.5f};

  /// The user pressed the volume buttons: the volume becomes `volume`, clamped to 0...1.
  void simulateOutputVolumeChange(float volume);
  /// Makes later activations fail (tests).
  void simulateActivationFailure(bool fails) { activationFails_ = fails; }
  /// Inactive, volume 0.5, activations succeed (tests).
  void reset();

private:
  bool active_ = false;
  bool activationFails_ = false;
};

} // namespace avfoundation
