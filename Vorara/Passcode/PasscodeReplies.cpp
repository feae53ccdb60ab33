#include "Vorara/Passcode/PasscodeReplies.h"

namespace vorara::passcode_reply {

std::optional<std::string> serverCode(const networking::APIClientError& error) {
  const auto reply = error.decodeServerReply<networking::APIClientResponseModel<std::string>>();
  if (!reply || !reply->meta) {
    return std::nullopt;
  }
  return reply->meta->code;
}

bool hasServerCode(const networking::APIClientError& error, std::string_view code) {
  const auto found = serverCode(error);
  return found && *found == code;
}

} // namespace vorara::passcode_reply
