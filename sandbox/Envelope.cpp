#include "sandbox/Envelope.h"

#include <nlohmann/json.hpp>

namespace sandbox {

Response envelope(int status, std::string code, std::optional<std::string> message,
                  std::optional<std::string> dataJSON) {
  nlohmann::json meta = {{"code", std::move(code)}};
  if (message) {
    meta["message"] = std::move(*message);
  }
  std::string body = "{\"meta\":" + meta.dump();
  if (dataJSON) {
    body += ",\"data\":" + *dataJSON;
  }
  body += "}";
  return Response::json(status, std::move(body));
}

Response success(std::string dataJSON) {
  return envelope(200, "200", "OK", std::move(dataJSON));
}

} // namespace sandbox
