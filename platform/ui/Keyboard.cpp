#include "platform/ui/Keyboard.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Screen.h"

namespace ui {

Keyboard& Keyboard::shared() {
  static Keyboard keyboard;
  return keyboard;
}

void Keyboard::post(const std::string& name, const Rect& begin, const Rect& end) {
  foundation::UserInfo info{{frameBeginUserInfoKey, begin},
                            {frameEndUserInfoKey, end},
                            {animationDurationUserInfoKey, kAnimationDuration},
                            {animationCurveUserInfoKey, kAnimationCurve},
                            {isLocalUserInfoKey, true}};
  foundation::NotificationCenter::defaultCenter().post(name, nullptr, std::move(info));
}

void Keyboard::show(View* owner, Float height) {
  const Rect screen = Screen::main().bounds();
  const Rect hidden(0, screen.maxY(), screen.width(), height);
  const Rect shown(0, screen.maxY() - height, screen.width(), height);
  const Rect begin = visible_ ? frame_ : hidden;
  owner_ = owner;
  visible_ = true;
  frame_ = shown;
  post(willChangeFrameNotification, begin, shown);
  post(willShowNotification, begin, shown);
  post(didShowNotification, begin, shown);
}

void Keyboard::hide(View* owner) {
  if (!visible_ || owner_ != owner) {
    return;
  }
  const Rect screen = Screen::main().bounds();
  const Rect begin = frame_;
  const Rect end(0, screen.maxY(), screen.width(), frame_.height());
  visible_ = false;
  owner_ = nullptr;
  frame_ = end;
  post(willChangeFrameNotification, begin, end);
  post(willHideNotification, begin, end);
  post(didHideNotification, begin, end);
}

void Keyboard::reset() {
  visible_ = false;
  owner_ = nullptr;
  frame_ = Rect();
}

} // namespace ui
