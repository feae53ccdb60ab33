// The category texts of the product's screens and the five labels every analytics event carries.
#pragma once

#include "Vorara/Analytics/AnalyticsRawValue.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace vorara {

enum class EventCategories {
  kyc,
  onBoarding,
  auth,
  bank,
  search,
  leftFlyout,
  transactions,
  riskAssessment,
  accountStatment,
  customerSupport,
  shareFeedback,
  appRating,
  goals,
  securityAppLock,
  portfolio,
  investments,
  payments,
  sip,
  mf_discover,
  video,
  autoPay,
  userProfile,
  sell,
  manageSip,
  disclaimer,
  watchlist,
  quickSearch,
  searchResults,
  invest,
  investmentPack,
  investmentPackDiscovery,
  ipInvest,
  sleekCard,
  portfolioDiscovery,
  homeDiscovery,
  investDiscovery,
  spotlightDiscovery,
  profileDiscovery,
  watchlistDiscovery,
  eqOnboarding,
};

/// The category text.
std::string_view rawValue(EventCategories category);
template <>
std::optional<EventCategories> fromRawValue<EventCategories>(std::string_view raw);

/// The keys under which the second to fifth labels travel in an event's extra information. The first label has
/// no key: it travels as the event's label itself.
enum class EventLabel { label2, label3, label4, label5 };

inline constexpr std::array<EventLabel, 4> eventLabelAllCases{EventLabel::label2, EventLabel::label3,
                                                              EventLabel::label4, EventLabel::label5};

std::string_view rawValue(EventLabel label);
template <>
std::optional<EventLabel> fromRawValue<EventLabel>(std::string_view raw);

/// The five labels of an event. None is ever empty: an empty label is kept as "NA".
class EventLabels {
public:
  EventLabels(std::string label1 = "NA", std::string label2 = "NA", std::string label3 = "NA",
              std::string label4 = "NA", std::string label5 = "NA");

  const std::string& label1() const { return label1_; }
  const std::string& label2() const { return label2_; }
  const std::string& label3() const { return label3_; }
  const std::string& label4() const { return label4_; }
  const std::string& label5() const { return label5_; }

  /// The first label: what an event sends as its label.
  const std::string& label() const { return label1_; }
  /// The second to fifth labels under their `EventLabel` keys.
  std::map<std::string, std::string> extraInfo() const;
  /// All five joined by "|", with no escaping of bars inside a label.
  std::string pipedValues() const;

  bool operator==(const EventLabels&) const = default;

private:
  std::string label1_;
  std::string label2_;
  std::string label3_;
  std::string label4_;
  std::string label5_;
};

} // namespace vorara
