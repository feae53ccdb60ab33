#include "Dazizo/Cards/SleekCard/SleekCardViewModel.h"

#include "Dazizo/Cards/InfoCard/CardStreams.h"

namespace dazizo {

SleekCardViewModel::Output SleekCardViewModel::transform(const Input& input) const {
  const std::string message = model.message();
  auto toMessage = [message](const rx::Unit&) { return message; };
  auto image = card_streams::fetchedImage(mediaService, model.image());
  return Output{
      image,
      input.layoutSubviewsCalled.map(toMessage),
      rx::Driver<std::string>::just(model.ctaTitle()),
      input.dismissTapped.map(toMessage),
      card_streams::encodedDeepLinkOnTap(input.ctaTapped, model.ctaDeeplink()),
      rx::Driver<bool>::just(model.ctaDeeplink().empty() || model.ctaTitle().empty()),
      card_streams::isImageAbsent(image),
  };
}

} // namespace dazizo
