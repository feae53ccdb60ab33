// The streams the kit's message cards share: the illustration fetched once, whether it is absent, and taps turned
// into the encoded deep link.
#pragma once

#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

namespace card_streams {
/// The image at `address` through the fetch service (cache allowed, no session token), as a driver that gives an
/// absent image when the fetch fails.
rx::Driver<std::optional<ui::Image>> fetchedImage(const std::shared_ptr<const UIKitMediaFetchServiceable>& service,
                                                  const std::string& address);
/// True when the image is absent.
rx::Driver<bool> isImageAbsent(const rx::Driver<std::optional<ui::Image>>& image);
/// Each tap as the encoded deep link.
rx::Driver<std::string> encodedDeepLinkOnTap(const rx::Driver<rx::Unit>& taps, const std::string& deeplink);
/// A card's call to action: taps of its button and recognised taps anywhere on the card, of which only the
/// last of a burst less than 0.3 s apart passes, 0.3 s after it.
rx::Driver<rx::Unit> debouncedCallToAction(const std::shared_ptr<ui::Button>& button,
                                           const std::shared_ptr<ui::GestureRecognizer>& cardTap);
} // namespace card_streams

} // namespace dazizo
