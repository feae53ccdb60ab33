// The scrip pages' calls about one scrip: its peers, details, fundamentals, long description and price alerts.
//
// Replies, as the callers decode them inside `APIClientResponseModel`: peers `PeersApiResult`, details
// `CompanyDetailResponseModel`, fundamentals `FundamentalResponseModel`, description
// `FundamentalDescriptionResponseModel`, price alerts `CompanyPriceAlertResponseModel`.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <cstdint>
#include <string>
#include <variant>

namespace vevirir {

class CompanyPageAPIRouter final : public networking::APIRequestable {
public:
  struct FetchPeers {
    std::int64_t zmlID = 0;
  };
  struct CompanyDetail {
    std::int64_t zmlID = 0;
  };
  struct Fundamental {
    std::int64_t zmlID = 0;
  };
  struct Description {
    std::int64_t zmlID = 0;
  };
  struct PriceAlert {
    std::int64_t zmlID = 0;
  };
  using Case = std::variant<FetchPeers, CompanyDetail, Fundamental, Description, PriceAlert>;

  explicit CompanyPageAPIRouter(Case value) : value_(value) {}
  static CompanyPageAPIRouter fetchPeers(std::int64_t zmlID) { return CompanyPageAPIRouter(FetchPeers{zmlID}); }
  static CompanyPageAPIRouter companyDetail(std::int64_t zmlID) { return CompanyPageAPIRouter(CompanyDetail{zmlID}); }
  static CompanyPageAPIRouter fundamental(std::int64_t zmlID) { return CompanyPageAPIRouter(Fundamental{zmlID}); }
  static CompanyPageAPIRouter description(std::int64_t zmlID) { return CompanyPageAPIRouter(Description{zmlID}); }
  static CompanyPageAPIRouter priceAlert(std::int64_t zmlID) { return CompanyPageAPIRouter(PriceAlert{zmlID}); }

  const Case& value() const { return value_; }
  /// The scrip every case names.
  std::int64_t zmlID() const;

  std::string endpoint() const override;
  /// One query pair: "ids" for the details, "id" for the rest; the identifier in decimal, unchecked.
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
  /// The primary host of the client's environment (staging for pre-production), read on every call.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
