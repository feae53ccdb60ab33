#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Buttons/ZMSubmitButton.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

using State = dazizo::ZMSubmitButton::ActivityCompletionState;

/// A submit button in a fixed-size holder, laid out so its activity starts from its resting width.
std::shared_ptr<dazizo::ZMSubmitButton> submitButton(ui::StackView& stack, const std::string& title,
                                                     const std::string& what) {
  auto holder = ui::View::make<ui::View>();
  holder->heightAnchor().constraintEqualToConstant(48)->setActive(true);
  auto button = dazizo::makeStyled<dazizo::ZMSubmitButton>(dazizo::button_style::brightSkyBlueMuliBold18());
  button->setTitle(title);
  button->setFrame({{0, 2}, {220, 44}});
  holder->addSubview(button);
  stack.addArrangedSubview(kit::caption(what, 11));
  stack.addArrangedSubview(holder);
  return button;
}

/// Runs the buttons' sequences on a clock of their own until each shows the look it keeps.
void playOnOwnClock(const std::function<void()>& start, const std::function<void()>& end) {
  foundation::ScopedVirtualClock clock;
  const auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
      clock->advance(0.05);
      foundation::RunLoop::main().drain();
    }
  };
  start();
  run(1.0);
  end();
  run(4.0);
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitSubmitButtonScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    stack.setSpacing(4);
    auto resting = submitButton(stack, "Place order", "At rest");
    auto spinning = submitButton(stack, "Place order", "Request running: spinning disc");
    auto success = submitButton(stack, "Buy", "Success, kept (tick drawn)");
    auto error = submitButton(stack, "Sell", "Error, kept (shaken exclamation mark)");
    auto nudge = submitButton(stack, "Continue", "Nudge to proceed (arrow)");
    auto restored = submitButton(stack, "Modify", "Success without keeping: back at rest");
    (void)resting;
    playOnOwnClock(
        [&] {
          for (const auto& b : {spinning, success, error, nudge, restored}) {
            b->startActivity();
          }
        },
        [&] {
          success->endActivityWithState(State::success, true);
          error->endActivityWithState(State::error, true);
          nudge->endActivityWithState(State::nudgeToProceed);
          restored->endActivityWithState(State::success, false);
        });
  });
}

} // namespace gallery
