#include "Dazizo/Cards/InfoCard/InfoCardView.h"
#include "Dazizo/Cards/SleekCard/SleekerCard.h"
#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "platform/foundation/RunLoop.h"
#include "platform/rx/Scheduler.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <chrono>
#include <cstdlib>
#include <tuple>

namespace gallery {

namespace {

/// A picture of the sandbox's media route; without a sandbox address (DUDUV_SANDBOX_URL) an address that loads
/// nothing, so the card shows its layout without the image.
std::string sandboxMedia(const std::string& name) {
  const char* base = std::getenv("DUDUV_SANDBOX_URL");
  return base && *base ? std::string(base) + "/media/" + name : std::string();
}

/// Loads the pictures into the shared image cache before the cards ask for them, so the cards (and the PNG
/// export, which does not wait for the network) show them at once; gives up after three seconds.
void prefetch(const std::shared_ptr<dazizo::UIKitMediaFetchService>& service, const std::vector<std::string>& addresses) {
  auto pending = std::make_shared<std::size_t>(0);
  rx::DisposeBag bag;
  for (const auto& address : addresses) {
    if (address.empty()) {
      continue;
    }
    ++*pending;
    service->fetchImage(address, false, true)
        .observeOn(rx::MainScheduler::instance())
        .subscribe([](const std::optional<ui::Image>&) {}, {}, [pending] { --*pending; })
        .disposed(bag);
  }
  foundation::RunLoop::main().runUntil([&] { return *pending == 0; }, std::chrono::seconds(3));
}

/// Prints what a card reports (the screen's owner would open the link or hide the card).
class LoggingDelegate : public dazizo::SleekerCardViewDelegate, public dazizo::InfoCardViewDelegate {
public:
  void dismissTapped(const std::string& message) override { std::printf("card closed: %s\n", message.c_str()); }
  void actionButtonTapped(const std::string& deeplink) override {
    std::printf("card call to action: %s\n", deeplink.c_str());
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
    prefetch(service, {sandboxMedia("card-illustration.png"), sandboxMedia("logo-small.png"),
                       sandboxMedia("icon-square.png")});
    stack.addArrangedSubview(kit::caption("Info cards: illustration from the sandbox, read more, call to action", 11));
    for (const auto& [image, message, title, link] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             {sandboxMedia("card-illustration.png"),
              "Your holdings are pledged as margin for open positions. Release the pledge from the holdings tab "
              "before selling them, otherwise the exchange rejects the sell order at settlement.",
              "Release pledge", "doravorova://holdings/pledge?action=release"},
             {sandboxMedia("logo-small.png"), "Orders placed after 3:30 pm go to the next session.", "", ""}}) {
      auto card =
          makeStyled<InfoCardView>(UIViewStyle(Colors::eq(EQColors::backgroundColor)), ui::EdgeInsets{0, 0, 6, 0});
      card->infoCardViewDelegate = delegate;
      card->configure(InfoCardViewModel(InfoCardModel(image, message, title, link), service));
      stack.addArrangedSubview(card);
    }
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
        SleekCardViewModel(
            SleekCardModel(sandboxMedia("logo-small.png"), "Markets close early on Diwali.", "Know more", ""), service),
        delegate));
  });
}

} // namespace gallery
