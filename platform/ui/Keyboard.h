// The on-screen keyboard: shown while a text input is first responder, announced on the notification centre.
#pragma once

#include "platform/ui/Geometry.h"

#include <memory>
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
  /// The band drawn at the bottom of the owner's window while the keyboard is up: the input accessory view on
  /// top of a drawn keyboard. It is the window's topmost subview, so the accessory's buttons can be tapped.
  const std::shared_ptr<View>& band() const { return band_; }

  /// Shows (or re-sizes) the keyboard for a text input with that height (the accessory view's included); posts
  /// will/did show and puts the band with `accessory` in the owner's window.
  void show(View* owner, Float height, std::shared_ptr<View> accessory = nullptr);
  /// Hides the keyboard if `owner` holds it; posts will/did hide.
  void hide(View* owner);
  /// Back to hidden without notifications (tests).
  void reset();

private:
  void post(const std::string& name, const Rect& begin, const Rect& end);
  void placeBand(View* owner, Float height, std::shared_ptr<View> accessory);
  void removeBand();
  std::shared_ptr<View> band_;
  bool visible_ = false;
  Rect frame_;
  View* owner_ = nullptr;
};

} // namespace ui
