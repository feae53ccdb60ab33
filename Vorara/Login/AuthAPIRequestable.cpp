#include "Vorara/Login/AuthAPIRequestable.h"

#include "Vorara/Login/AuthUrls.h"
#include "platform/foundation/Check.h"
#include "platform/networking/FormURLEncoding.h"

namespace vorara {

networking::APIRequestBody AuthAPIRequestable::appendBody(const networking::APIRequestBody& body) const {
  const auto& authMeta = baseAuthParams().authMeta;
  DUDUV_DCHECK(authMeta.has_value() && "Must have AuthMeta to append to");
  if (!authMeta) {
    return body;
  }
  auto merged = authMeta->asQueryParams();
  const auto fields = body.toDictionary();
  DUDUV_DCHECK(fields.has_value() && "APIRequestBody confirms to Encodable");
  if (!fields) {
    return body;
  }
  for (const auto& [key, value] : *fields) {
    merged.insert_or_assign(key, value);
  }
  return networking::APIRequestBody(networking::dictionary_encoding::toQueryParameterString(merged));
}

std::string AccountsPostRoute::customHost() const {
  return std::string(AuthUrls::accountsHost);
}

} // namespace vorara
