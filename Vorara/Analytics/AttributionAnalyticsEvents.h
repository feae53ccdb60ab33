// The milestones of the stocks-account funnel reported to the install-attribution SDK. Each is also a complete
// analytics event.
#pragma once

#include "Vorara/Analytics/AnalyticEvent.h"

#include <functional>

namespace vorara {

enum class AttributionAnalyticsCase {
  login,
  completeRegistration,
  equityOptIn,
  eqDocsSubmitted,
  esignCompleted,
  eqFundsAdded,
  productOffering,
};

class AttributionAnalyticsAction final : public EventActionDescription {
public:
  explicit AttributionAnalyticsAction(AttributionAnalyticsCase value) : value_(value) {}
  AttributionAnalyticsCase value() const { return value_; }
  std::string rawValue() const override;
  bool operator==(const AttributionAnalyticsAction& other) const { return value_ == other.value_; }

private:
  AttributionAnalyticsCase value_;
};

/// Case for case the events' categories; the second case is spelt `completeRegistation`.
class AttributionAnalyticsCategory final : public EventCategoryDescription {
public:
  enum class Case {
    login,
    completeRegistation,
    equityOptIn,
    eqDocsSubmitted,
    esignCompleted,
    eqFundsAdded,
    productOffering,
  };

  explicit AttributionAnalyticsCategory(Case value) : value_(value) {}
  Case value() const { return value_; }
  std::string rawValue() const override;
  bool operator==(const AttributionAnalyticsCategory& other) const { return value_ == other.value_; }

private:
  Case value_;
};

class AttributionAnalyticsEvents final : public AnalyticsEventConformable {
public:
  static const AttributionAnalyticsEvents login;
  static const AttributionAnalyticsEvents completeRegistration;
  static const AttributionAnalyticsEvents equityOptIn;
  static const AttributionAnalyticsEvents eqDocsSubmitted;
  static const AttributionAnalyticsEvents esignCompleted;
  static const AttributionAnalyticsEvents eqFundsAdded;
  static const AttributionAnalyticsEvents productOffering;

  explicit AttributionAnalyticsEvents(AttributionAnalyticsCase value) : value_(value) {}
  AttributionAnalyticsCase value() const { return value_; }

  /// The event name the SDK logs.
  std::string propertyName() const;
  std::shared_ptr<const EventActionDescription> action() const override;
  std::shared_ptr<const EventCategoryDescription> category() const override;
  EventLabels labels() const override;
  /// Read by nothing in the app.
  std::string screenName() const;

  bool operator==(const AttributionAnalyticsEvents& other) const { return value_ == other.value_; }

private:
  AttributionAnalyticsCase value_;
};

inline const AttributionAnalyticsEvents AttributionAnalyticsEvents::login{AttributionAnalyticsCase::login};
inline const AttributionAnalyticsEvents AttributionAnalyticsEvents::completeRegistration{
    AttributionAnalyticsCase::completeRegistration};
inline const AttributionAnalyticsEvents AttributionAnalyticsEvents::equityOptIn{AttributionAnalyticsCase::equityOptIn};
inline const AttributionAnalyticsEvents AttributionAnalyticsEvents::eqDocsSubmitted{
    AttributionAnalyticsCase::eqDocsSubmitted};
inline const AttributionAnalyticsEvents AttributionAnalyticsEvents::esignCompleted{
    AttributionAnalyticsCase::esignCompleted};
inline const AttributionAnalyticsEvents AttributionAnalyticsEvents::eqFundsAdded{
    AttributionAnalyticsCase::eqFundsAdded};
inline const AttributionAnalyticsEvents AttributionAnalyticsEvents::productOffering{
    AttributionAnalyticsCase::productOffering};

} // namespace vorara

template <>
struct std::hash<vorara::AttributionAnalyticsEvents> {
  std::size_t operator()(const vorara::AttributionAnalyticsEvents& event) const noexcept {
    return std::hash<vorara::AttributionAnalyticsCase>{}(event.value());
  }
};
