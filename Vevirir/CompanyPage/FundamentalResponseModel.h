// The answers of the fundamentals call (key figures and classification) and of the long-description call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

/// A company's key figures. Every field may be absent; a value of the wrong JSON type (a fraction under an
/// integer key included) fails the whole reply.
struct FundamentalResult {
  static FundamentalResult decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::int64_t> coCode;
  std::optional<std::string> yrc;
  std::optional<double> eps;
  std::optional<double> pe;
  std::optional<double> peg;
  std::optional<double> dividendYield;
  std::optional<double> currentRatio;
  std::optional<double> debtEquityRatio;
  std::optional<double> ebitdaGrowth;
  std::optional<double> patGrowth;
  std::optional<double> netsalesGrowth;
  std::optional<double> quickRatio;
  std::optional<double> bookValue;
  /// A whole number, unlike the other figures.
  std::optional<std::int64_t> faceValue;
  std::optional<double> returnOnEquity;
  std::optional<double> pbRatio;
  /// The server spells it "divident_per_share".
  std::optional<double> dividentPerShare;
  std::optional<std::string> industryName;
  std::optional<std::string> mcapType;
  /// Market capitalisation in crores of rupees.
  std::optional<double> mcap;
  std::optional<std::string> shortDescription;
  std::optional<std::string> name;
  std::optional<std::int64_t> securityID;
};

struct FundamentalResponseModel {
  FundamentalResponseModel() = default;
  explicit FundamentalResponseModel(std::optional<std::vector<FundamentalResult>> results)
      : results(std::move(results)) {}
  static FundamentalResponseModel decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::vector<FundamentalResult>> results;
};

struct FundamentalDescriptionResults {
  FundamentalDescriptionResults() = default;
  explicit FundamentalDescriptionResults(std::optional<std::vector<std::string>> longDescription)
      : longDescription(std::move(longDescription)) {}
  static FundamentalDescriptionResults decode(foundation::KeyedDecodingContainer& c);

  /// The paragraphs, in display order.
  std::optional<std::vector<std::string>> longDescription;
};

struct FundamentalDescriptionResponseModel {
  FundamentalDescriptionResponseModel() = default;
  explicit FundamentalDescriptionResponseModel(std::optional<std::vector<FundamentalDescriptionResults>> results)
      : results(std::move(results)) {}
  static FundamentalDescriptionResponseModel decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::vector<FundamentalDescriptionResults>> results;
};

} // namespace vevirir
