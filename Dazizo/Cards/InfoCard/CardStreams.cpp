#include "Dazizo/Cards/InfoCard/CardStreams.h"

#include "Dazizo/Cards/InfoCard/DeepLinkEncoding.h"
#include "platform/uirx/Reactive.h"

#include <chrono>

namespace dazizo {

rx::Driver<std::optional<ui::Image>>
card_streams::fetchedImage(const std::shared_ptr<const UIKitMediaFetchServiceable>& service,
                           const std::string& address) {
  return rx::Observable<std::string>::just(address)
      .flatMap([service](const std::string& url) {
        return service->fetchImage(url, /*isSessionTokenRequired=*/false, /*pickFromCache=*/true);
      })
      .asDriverOnErrorJustReturn(std::nullopt);
}

rx::Driver<bool> card_streams::isImageAbsent(const rx::Driver<std::optional<ui::Image>>& image) {
  return image.map([](const std::optional<ui::Image>& i) { return !i.has_value(); });
}

rx::Driver<std::string> card_streams::encodedDeepLinkOnTap(const rx::Driver<rx::Unit>& taps,
                                                           const std::string& deeplink) {
  const std::string encoded = deeplink_encoding::percentEncodedDeepLink(deeplink);
  return taps.map([encoded](const rx::Unit&) { return encoded; });
}

rx::Driver<rx::Unit> card_streams::debouncedCallToAction(const std::shared_ptr<ui::Button>& button,
                                                         const std::shared_ptr<ui::GestureRecognizer>& cardTap) {
  auto cardTaps = rxui::event(cardTap).map([](const auto&) { return rx::Unit{}; });
  return rx::merge(rxui::tap(button).asObservable(), cardTaps.asObservable())
      .asDriverOrEmpty()
      .debounce(std::chrono::milliseconds(300));
}

} // namespace dazizo
