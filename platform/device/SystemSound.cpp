#include "platform/device/SystemSound.h"

namespace device {

void playAlertSound(SystemSoundID id) {
  SystemSoundRecorder::shared().record(id);
}

SystemSoundRecorder& SystemSoundRecorder::shared() {
  static SystemSoundRecorder recorder;
  return recorder;
}

std::vector<SystemSoundID> SystemSoundRecorder::played() const {
  std::lock_guard lock(mutex_);
  return played_;
}

void SystemSoundRecorder::clear() {
  std::lock_guard lock(mutex_);
  played_.clear();
}

void SystemSoundRecorder::record(SystemSoundID id) {
  std::lock_guard lock(mutex_);
  played_.push_back(id);
}

} // namespace device
