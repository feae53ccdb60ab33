// The on-screen keyboard: shown while a text input is first responder, announced on the notification centre.
#pragma once

#include "platform/ui/Geometry.h"

#include <string>

namespace ui {

class View;

class Keyboard {
public:
  static inline const std::string willShowNotification = "UIKeyboardWillShowNotification";
  static inline const std::string didShowNotification = "UIKeyboardDidShowNotification";
  static inline const std::string willHideNotification = "UIKeyboardWillHideNotification";
  static inline const std::string didHideNotification = "UIKeyboardDidHideNotification";
  static inline const std::string willChangeFrameNotification = "UIKeyboardWillChangeFrameNotification";
  /// User-info keys: frames are `ui::Rect` in screen coordinates, the duration a `double` in seconds, the
  /// curve an `int` (7, the keyboard's own curve).
  static inline const std::string frameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
  static inline const std::string frameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
  static inline const std::string animationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";
  static inline const std::string animationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";
  static inline const std::string isLocalUserInfoKey = "UIKeyboardIsLocalUserInfoKey";

  static constexpr double kAnimationDuration = 0.25;
  static constexpr int kAnimationCurve = 7;
  /// Heights on the default screen, above any input accessory view: letters with the suggestion bar, and pads.
  static constexpr Float kDefaultHeight = 335;
  static constexpr Float kPadHeight = 291;

  static Keyboard& shared();

  bool isVisible() const { return visible_; }
  /// The keyboard's frame in screen coordinates (below the screen while hidden).
  Rect frame() const { return frame_; }
  /// The input view that is up (the first responder text input), if any.
  View* owner() const { return owner_; }

  /// Shows (or re-sizes) the keyboard for a text input with that keyboard height; posts will/did show.
  void show(View* owner, Float height);
  /// Hides the keyboard if `owner` holds it; posts will/did hide.
  void hide(View* owner);
  /// Back to hidden without notifications (tests).
  void reset();

private:
  void post(const std::string& name, const Rect& begin, const Rect& end);
  bool visible_ = false;
  Rect frame_;
  View* owner_ = nullptr;
};

} // namespace ui
