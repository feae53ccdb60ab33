// Names the margin calculator page of the web site for the current API environment. It is never sent as an
// API call: the side menu turns it into an authenticated web request and shows the page.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <optional>
#include <string>
#include <string_view>

namespace vevirir {

class MarginCalculatorAPIRouter : public networking::APIRequestable {
public:
  /// Web site hosts per environment.
  struct Constants {
    static constexpr std::string_view productionHost = "www.duduv.test";
    static constexpr std::string_view stagingHost = "web-staging.duduv.test";
    static constexpr std::string_view developmentHost = "web-develop.duduv.test";
    static constexpr std::string_view preProductionHost = "web-preprod.duduv.test";
    static constexpr std::string_view path = "/stocks/margin-calculator";
  };

  MarginCalculatorAPIRouter() = default;

  std::string endpoint() const override { return endpoint_; }
  networking::APIRequestType requestType() const override { return requestType_; }
  networking::HTTPMethod method() const override { return method_; }
  /// The page of the current environment, with the session token; nothing while no environment is set.
  std::optional<networking::APIRequestCustom> custom() const override;

  void setEndpoint(std::string endpoint) { endpoint_ = std::move(endpoint); }
  void setRequestType(networking::APIRequestType requestType) { requestType_ = std::move(requestType); }
  void setMethod(networking::HTTPMethod method) { method_ = method; }

private:
  std::string endpoint_;
  networking::APIRequestType requestType_ = networking::APIRequestType::plain();
  networking::HTTPMethod method_ = networking::HTTPMethod::get;
};

} // namespace vevirir
