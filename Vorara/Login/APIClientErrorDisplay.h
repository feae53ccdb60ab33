// The text a user is shown for a failed call: an extension of the API client's error.
#pragma once

#include "platform/networking/APIClientError.h"

#include <string>

namespace vorara::api_client_error {

/// The server's own description of an error reply (its message, else a fixed text), or a fixed sentence per kind
/// of failure. Never the client's own wording of a failure ("The server answered with status 500.") or the text of
/// a wrapped error (a decoding failure, a library's message): those are for the log, not for the user.
std::string getDisplayMessage(const networking::APIClientError& error);

} // namespace vorara::api_client_error
