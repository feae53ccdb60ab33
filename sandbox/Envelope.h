// The reply envelope the API client decodes (keys in platform/networking/README.md).
#pragma once

#include "sandbox/Server.h"

#include <optional>
#include <string>

namespace sandbox {

/// {"meta": {"code": <code>, "message": <message>}, "data": <dataJSON>} with `status`; `dataJSON` is JSON text
/// placed as it is (absent: no "data" key); an absent message leaves "message" out (the app shows its own text).
Response envelope(int status, std::string code, std::optional<std::string> message,
                  std::optional<std::string> dataJSON = {});

/// A success envelope: status 200, code "200", message "OK".
Response success(std::string dataJSON);

} // namespace sandbox
