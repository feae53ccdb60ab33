#include "Dazizo/Cards/InfoCard/InfoCardViewModel.h"

#include "Dazizo/Cards/InfoCard/CardStreams.h"

namespace dazizo {

InfoCardViewModel::Output InfoCardViewModel::transform(const Input& input) const {
  const std::string message = model.message();
  auto image = card_streams::fetchedImage(mediaService, model.image());
  auto toMessage = [message](const rx::Unit&) { return message; };
  return Output{
      image,
      rx::merge(rx::Driver<std::string>::just(message), input.messageExpandTrigger.map(toMessage)),
      rx::Driver<std::string>::just(model.ctaTitle()),
      input.dismissTapped.map(toMessage),
      card_streams::encodedDeepLinkOnTap(input.ctaTapped, model.ctaDeeplink()),
      rx::Driver<bool>::just(model.ctaDeeplink().empty() && model.ctaTitle().empty()),
      card_streams::isImageAbsent(image),
  };
}

} // namespace dazizo
