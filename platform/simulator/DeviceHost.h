// The host of the key window: what a phone's screen, touch panel, keyboard and system settings do for the app,
// driven by messages from the simulator's page (or by the headless driver) and drawn into frame messages.
#pragma once

#include "platform/foundation/Clock.h"
#include "platform/simulator/FrameEncoder.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/TraitCollection.h"
#include "platform/ui/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace simulator {

class AppClock;

enum class PointerPhase { down, move, up, cancel };
enum class Key { text, backspace, enter, tab, escape };
/// The biometric prompt's answer: asked of the person (the page shows the prompt), or fixed.
enum class BiometricAnswer { ask, succeed, fail, cancel, notEnrolled };

struct HostOptions {
  /// Pixels per point of the frames.
  ui::Float scale = 2;
  /// At most this many frames a second.
  double maxFramesPerSecond = 60;
  /// Answer "query" messages with the screen's state (tests only).
  bool testQueries = false;
};

/// Main thread only.
class DeviceHost {
public:
  using TextSink = std::function<void(std::string)>;
  using BinarySink = std::function<void(std::vector<std::uint8_t>)>;

  DeviceHost(std::shared_ptr<ui::Window> window, HostOptions options = {});
  ~DeviceHost();
  DeviceHost(const DeviceHost&) = delete;
  DeviceHost& operator=(const DeviceHost&) = delete;

  /// Where messages to the page go (the server's send calls).
  void setSinks(TextSink text, BinarySink binary);
  /// The clock "advance the clock by…" moves; without one that panel action is refused.
  void setAppClock(std::shared_ptr<AppClock> clock) { appClock_ = std::move(clock); }

  const std::shared_ptr<ui::Window>& window() const { return window_; }
  ui::Float scale() const { return options_.scale; }

  // Input, in window points.
  /// Fingers: down, moves, up become touches through the window's hit testing and gesture recognisers.
  void pointer(PointerPhase phase, ui::Point point);
  /// A key for the first responder (text inserts, backspace deletes, return, tab to the next field, escape ends
  /// editing); false when nothing took it.
  bool key(Key key, const std::string& text = {});
  /// Scrolls the scroll view under the point by the wheel's delta (clamped to its content); false when none.
  bool wheel(ui::Point point, ui::Float dx, ui::Float dy);

  // The side panel.
  void setDarkMode(bool dark);
  void setContentSizeCategory(ui::ContentSizeCategory category);
  void setNetworkReachable(bool reachable);
  void setBiometricAnswer(BiometricAnswer answer);
  /// Answers the prompt that is showing; false when none is.
  bool answerPrompt(BiometricAnswer answer);
  bool hasPendingPrompt() const;
  /// Moves the app's clock (never the machine's); false without an app clock.
  bool advanceClock(double seconds);
  /// Set once the person asked to terminate the app; the main loop ends it.
  bool terminationRequested() const { return terminate_; }

  /// Handles one message from the page (JSON); malformed or unknown messages are ignored (and reported once).
  void handleMessage(const std::string& text);
  /// A page connected: it gets the screen's size and a whole frame.
  void pageConnected();

  // Frames.
  /// Draws and sends a frame when the screen changed since the last one and the frame rate allows it; returns
  /// whether one was sent. Nothing is drawn while nothing changed.
  bool pushFrameIfDue(foundation::Nanos now);
  /// The earliest time the next frame may go (for the main loop's wait).
  foundation::Nanos nextFrameTime() const { return lastFrame_ + frameInterval(); }
  /// Draws what changed into the frame and encodes it, ignoring the frame rate (benchmarks, the driver).
  std::optional<EncodedFrame> drawFrame();
  /// The frame as last drawn (premultiplied ARGB32 at `scale()`).
  const ui::Bitmap& frame() const { return frame_; }
  void setScale(ui::Float scale);

  /// The state tests read: texts on screen, the first responder's text, frames sent, and with `find` the window
  /// frame (points) of the view `findView` gives for it.
  std::string stateJSON(const std::string& find = {});

private:
  foundation::Nanos frameInterval() const;
  void applyTraits();
  void promptShown(std::string reason, std::function<void(int)> answer);

  std::shared_ptr<ui::Window> window_;
  HostOptions options_;
  ui::TouchSimulator touches_;
  std::optional<int> finger_;
  ui::Point fingerAt_;
  TextSink sendText_;
  BinarySink sendBinary_;
  std::shared_ptr<AppClock> appClock_;
  ui::TraitCollection traits_;
  FrameEncoder encoder_;
  ui::Bitmap frame_;
  std::uint64_t drawnGeneration_ = 0;
  bool everDrawn_ = false;
  foundation::Nanos lastFrame_{0};
  bool terminate_ = false;
  bool reportedBadMessage_ = false;
  BiometricAnswer biometric_ = BiometricAnswer::ask;
  // The prompt's answer may be asked for on any thread; the page answers on the main one.
  struct Prompt;
  std::shared_ptr<Prompt> prompt_;
};

} // namespace simulator
