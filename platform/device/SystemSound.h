// System alert sounds, played by identifier. There is no speaker here: every sound is recorded so tests (and the
// simulator) can see what was played.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace device {

/// The platform's identifier of a system sound (1013 is the short alert bell).
using SystemSoundID = std::uint32_t;

/// Plays system sound `id` as an alert (with a vibration where the user allows it); returns at once.
void playAlertSound(SystemSoundID id);

/// Every alert sound played in the process, in order. Thread-safe.
class SystemSoundRecorder {
public:
  static SystemSoundRecorder& shared();

  std::vector<SystemSoundID> played() const;
  void clear();

  void record(SystemSoundID id);

private:
  SystemSoundRecorder() = default;

  mutable std::mutex mutex_;
  std::vector<SystemSoundID> played_;
};

} // namespace device
