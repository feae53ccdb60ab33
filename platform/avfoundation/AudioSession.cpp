#include "platform/avfoundation/AudioSession.h"

#include "platform/foundation/Check.h"

#include <algorithm>

namespace avfoundation {

const std::shared_ptr<AudioSession>& AudioSession::sharedInstance() {
  static const auto session = std::make_shared<AudioSession>();
  return session;
}

void AudioSession::setActive(bool active) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (active && activationFails_) {
    throw AudioSessionError("the audio session could not be activated");
  }
  active_ = active;
}

void AudioSession::simulateOutputVolumeChange(float volume) {
  DUDUV_DCHECK_MAIN_THREAD();
  const float clamped = std::clamp(volume, 0.0f, 1.0f);
  if (clamped != outputVolume.value()) {
    outputVolume.accept(clamped);
  }
}

void AudioSession::reset() {
  active_ = false;
  activationFails_ = false;
  if (outputVolume.value() != 0.5f) {
    outputVolume.accept(0.5f);
  }
}

} // namespace avfoundation
