// A promise of content for a share or a link preview: where the bytes live, read only when someone asks.
#pragma once

#include "platform/foundation/URL.h"

#include <memory>

namespace share {

/// Made from the contents of an address; nothing is fetched when it is made. Each provider is its own object, so
/// two made from one address are two providers.
class ItemProvider {
public:
  static std::shared_ptr<ItemProvider> make(foundation::URL contentsOf) {
    return std::make_shared<ItemProvider>(std::move(contentsOf));
  }
  explicit ItemProvider(foundation::URL contentsOf) : url_(std::move(contentsOf)) {}

  /// The address whose contents this provider offers.
  const foundation::URL& contentsURL() const { return url_; }

private:
  foundation::URL url_;
};

} // namespace share
