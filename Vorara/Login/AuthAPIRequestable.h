// The role of a login API route, and the merge of the OAuth metadata into a route's body.
#pragma once

#include "Vorara/Login/AuthParams.h"
#include "platform/networking/APIRequestBody.h"
#include "platform/networking/APIRequestable.h"

namespace vorara {

class AuthAPIRequestable : public networking::APIRequestable {
public:
  virtual const BaseAuthParams& baseAuthParams() const = 0;

  /// The form text of the route's metadata entries joined with `body`'s own entries (the body's value wins on a
  /// shared key). A route without metadata, or a body that is not a key/value record, trips a debug check; with
  /// checks off `body` is returned unchanged.
  networking::APIRequestBody appendBody(const networking::APIRequestBody& body) const;
};

/// What the POST routes of the accounts service share: their base parameters, the method and the one host (the
/// same in every environment).
class AccountsPostRoute : public AuthAPIRequestable {
public:
  explicit AccountsPostRoute(BaseAuthParams baseAuthParams) : baseAuthParams_(std::move(baseAuthParams)) {}

  const BaseAuthParams& baseAuthParams() const override { return baseAuthParams_; }
  networking::HTTPMethod method() const override { return networking::HTTPMethod::post; }
  std::string customHost() const override;

private:
  BaseAuthParams baseAuthParams_;
};

} // namespace vorara
