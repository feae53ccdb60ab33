// What a share sheet shows as the rich preview of a link: its addresses, title, image, icon and video.
#pragma once

#include "platform/share/ItemProvider.h"

#include <optional>
#include <string>

namespace share {

/// Every field starts empty; the sheet shows what is set.
struct LinkMetadata {
  std::optional<foundation::URL> originalURL;
  std::optional<foundation::URL> url;
  std::optional<std::string> title;
  std::shared_ptr<ItemProvider> imageProvider;
  std::shared_ptr<ItemProvider> iconProvider;
  std::optional<foundation::URL> remoteVideoURL;
};

} // namespace share
