// The program's access log line for a request: method and path only, with the secrets some paths carry masked.
#pragma once

#include "sandbox/Server.h"

#include <string>

namespace sandbox {

/// "<METHOD> <path>": never the query, a header or the body; the one-time password of ".../otp/<otp>/..." shows
/// as "<otp>" and the token of "/oauth2/accessToken/<token>/" as "<token>".
std::string accessLogLine(const Request& request);

} // namespace sandbox
