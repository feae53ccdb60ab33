#include "Dazizo/Cards/SleekCard/SleekerCard.h"
#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <cstdlib>

namespace gallery {

namespace {

/// A picture of the sandbox's media route; without a sandbox address (DUDUV_SANDBOX_URL) an address that loads
/// nothing, so the card shows its layout without the image.
std::string sandboxMedia(const std::string& name) {
  const char* base = std::getenv("DUDUV_SANDBOX_URL");
  return base && *base ? std::string(base) + "/media/" + name : std::string();
}

/// Prints what a card reports (the screen's owner would open the link or hide the card).
class LoggingDelegate : public dazizo::SleekerCardViewDelegate {
public:
  void dismissTapped(const std::string& message) override { std::printf("sleek card closed: %s\n", message.c_str()); }
  void actionButtonTapped(const std::string& deeplink) override {
    std::printf("sleek card call to action: %s\n", deeplink.c_str());
  }
};

class MessageCardsScreen : public StackScreen {
public:
  using StackScreen::StackScreen;
  std::shared_ptr<LoggingDelegate> delegate = std::make_shared<LoggingDelegate>();
};

} // namespace

std::shared_ptr<ui::ViewController> makeKitMessageCardsScreen() {
  return std::make_shared<MessageCardsScreen>([](StackScreen& screen, ui::StackView& stack) {
    using namespace dazizo;
    stack.setSpacing(10);
    auto delegate = static_cast<MessageCardsScreen&>(screen).delegate;
    auto service = std::make_shared<UIKitMediaFetchService>();
    stack.addArrangedSubview(kit::caption("Sleek card: image from the sandbox, message cut at three lines", 11));
    stack.addArrangedSubview(makeStyled<SleekerCard>(
        SleekCardViewModel(SleekCardModel(sandboxMedia("icon-square.png"),
                                          "Your account is ready to trade. Add funds through UPI in a few seconds and "
                                          "place your first order before the market closes at 3:30 pm today.",
                                          "Add funds", "doravorova://funds/add?source=home card"),
                           service),
        delegate));
    stack.addArrangedSubview(kit::caption("Sleek card without a deep link: no call to action", 11));
    stack.addArrangedSubview(makeStyled<SleekerCard>(
        SleekCardViewModel(SleekCardModel(sandboxMedia("logo-small.png"), "Markets close early on Diwali.", "Know more", ""),
                           service),
        delegate));
  });
}

} // namespace gallery
