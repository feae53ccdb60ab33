// The investment-readiness reply's payload: the account's readiness items (a tree of steps) and the KYC route.
// Decode-only; nothing is interpreted here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vorara {

/// One step of an item, or of another step; steps nest to any depth.
struct InvestmentReadinessSubItem {
  std::optional<std::string> type;
  std::optional<std::string> id;
  std::optional<std::string> displayName;
  std::optional<std::string> status;
  std::optional<std::string> msg;
  std::optional<std::vector<InvestmentReadinessSubItem>> digibuckets;

  static InvestmentReadinessSubItem decode(foundation::KeyedDecodingContainer& c);
  bool operator==(const InvestmentReadinessSubItem&) const = default;
};

struct InvestmentReadinessItem {
  std::optional<std::string> type;
  std::optional<std::string> id;
  std::optional<std::string> displayName;
  std::optional<std::string> status;
  std::optional<std::string> msg;
  std::optional<std::vector<InvestmentReadinessSubItem>> digibuckets;

  static InvestmentReadinessItem decode(foundation::KeyedDecodingContainer& c);
  bool operator==(const InvestmentReadinessItem&) const = default;
};

struct InvestmentReadinessResponse {
  std::optional<std::vector<InvestmentReadinessItem>> investmentReadiness;
  /// The raw text of a `ServiceKit::KycType`, as sent.
  std::optional<std::string> kycType;

  static InvestmentReadinessResponse decode(foundation::KeyedDecodingContainer& c);
  bool operator==(const InvestmentReadinessResponse&) const = default;
};

} // namespace vorara
