#include "platform/ui/Keyboard.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Color.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Screen.h"
#include "platform/ui/View.h"

namespace ui {

namespace {

/// The keyboard's own area: a panel with rows of keys, drawn (keys are typed through the host, not tapped).
class KeyPanel : public View {
public:
  void draw(const Rect&, GraphicsContext& context) override {
    const bool dark = traitCollection().userInterfaceStyle == UserInterfaceStyle::dark;
    context.setFillColor(dark ? Color::rgb255(43, 43, 43) : Color::rgb255(209, 212, 217));
    context.fill(bounds());
    const Color key = dark ? Color::rgb255(107, 107, 107) : Color::white();
    static constexpr int rows[] = {10, 9, 7};
    const Float gap = 6, rowHeight = 42, top = 8;
    const Float keyWidth = (bounds().width() - gap * 11) / 10;
    context.setFillColor(key);
    for (int r = 0; r < 3; ++r) {
      const Float rowWidth = rows[r] * keyWidth + (rows[r] - 1) * gap;
      Float x = (bounds().width() - rowWidth) / 2;
      const Float y = top + r * (rowHeight + 12);
      for (int k = 0; k < rows[r]; ++k, x += keyWidth + gap) {
        context.fill(BezierPath::roundedRect(Rect(x, y, keyWidth, rowHeight), 5));
      }
    }
    const Float spaceY = top + 3 * (rowHeight + 12);
    context.fill(BezierPath::roundedRect(Rect(bounds().width() * 0.25, spaceY, bounds().width() * 0.5, rowHeight), 5));
  }
};

} // namespace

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

void Keyboard::show(View* owner, Float height, std::shared_ptr<View> accessory) {
  const Rect screen = Screen::main().bounds();
  const Rect hidden(0, screen.maxY(), screen.width(), height);
  const Rect shown(0, screen.maxY() - height, screen.width(), height);
  const Rect begin = visible_ ? frame_ : hidden;
  owner_ = owner;
  visible_ = true;
  frame_ = shown;
  placeBand(owner, height, std::move(accessory));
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
  removeBand();
  post(willChangeFrameNotification, begin, end);
  post(willHideNotification, begin, end);
  post(didHideNotification, begin, end);
}

void Keyboard::placeBand(View* owner, Float height, std::shared_ptr<View> accessory) {
  View* window = owner ? owner->window() : nullptr;
  if (!window) {
    removeBand();
    return;
  }
  if (!band_) {
    band_ = View::make();
    band_->addSubview(View::make<KeyPanel>());
  }
  const Rect area = window->bounds();
  band_->setFrame(Rect(0, area.maxY() - height, area.width(), height));
  // The accessory view sits on top of the keys; a new owner brings its own (or none).
  const std::shared_ptr<View> panel = band_->subviews().front();
  for (const auto& sub : std::vector(band_->subviews())) {
    if (sub != panel && sub != accessory) {
      sub->removeFromSuperview();
    }
  }
  const Float accessoryHeight = accessory ? accessory->frame().height() : 0;
  if (accessory) {
    band_->addSubview(accessory);
    accessory->setFrame(Rect(0, 0, area.width(), accessoryHeight));
  }
  panel->setFrame(Rect(0, accessoryHeight, area.width(), height - accessoryHeight));
  window->addSubview(band_);
}

void Keyboard::removeBand() {
  if (band_) {
    band_->removeFromSuperview();
  }
}

void Keyboard::reset() {
  removeBand();
  visible_ = false;
  owner_ = nullptr;
  frame_ = Rect();
}

} // namespace ui
