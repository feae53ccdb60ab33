// Reading the passcode service's envelope: the server's code of a failed call, the message of a successful one.
#pragma once

#include "platform/networking/APIClientError.h"
#include "platform/networking/APIClientResponseModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorara::passcode_reply {

/// The code of the server's error reply read as an envelope with a text payload; nothing for any other failure.
std::optional<std::string> serverCode(const networking::APIClientError& error);

/// Whether the server's code is exactly `code`.
bool hasServerCode(const networking::APIClientError& error, std::string_view code);

/// The envelope's own message when it carries one (an empty one included), else `fallback`.
template <class T>
std::string messageOr(const networking::APIClientResponseModel<T>& reply, std::string_view fallback) {
  if (reply.meta && reply.meta->message) {
    return *reply.meta->message;
  }
  return std::string(fallback);
}

} // namespace vorara::passcode_reply
