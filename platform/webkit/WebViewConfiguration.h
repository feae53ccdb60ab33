// How a web view fetches its pages.
#pragma once

#include "platform/networking/HTTPTransport.h"

#include <memory>

namespace webkit {

struct WebViewConfiguration {
  /// The transport pages come through; none uses one shared by every web view of the process.
  std::shared_ptr<networking::HTTPTransport> transport;
};

/// The transport shared by web views whose configuration names none (made on first use).
std::shared_ptr<networking::HTTPTransport> sharedWebTransport();

} // namespace webkit
