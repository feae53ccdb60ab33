// The navigation vocabulary: one navigation, the action that asks for it, and the answer to that action.
#pragma once

#include "platform/networking/URLRequest.h"

#include <cstdint>

namespace webkit {

/// One page load, from its provisional start to its finish or failure. The same object is handed to every
/// delegate callback of that load.
class Navigation {
public:
  Navigation(std::uint64_t identifier, networking::URLRequest request)
      : identifier_(identifier), request_(std::move(request)) {}

  std::uint64_t identifier() const { return identifier_; }
  const networking::URLRequest& request() const { return request_; }

private:
  std::uint64_t identifier_;
  networking::URLRequest request_;
};

enum class NavigationType { linkActivated, formSubmitted, backForward, reload, formResubmitted, other };

/// What the delegate is asked to allow.
struct NavigationAction {
  networking::URLRequest request;
  NavigationType navigationType = NavigationType::other;
};

enum class NavigationActionPolicy { cancel, allow };

} // namespace webkit
