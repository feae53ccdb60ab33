// The six events of the stocks-account onboarding funnel, each with its fixed action, category and labels.
#pragma once

#include "Vorara/Analytics/AnalyticEvent.h"

#include <functional>

namespace vorara {

enum class StocksOnboardingCase { openAccount, enterPan, kycVerify, openFnoAccount, fnoIrVerified, fundsSuccess };

class StocksOnboardingAction final : public EventActionDescription {
public:
  explicit StocksOnboardingAction(StocksOnboardingCase value) : value_(value) {}
  StocksOnboardingCase value() const { return value_; }
  std::string rawValue() const override;
  bool operator==(const StocksOnboardingAction& other) const { return value_ == other.value_; }

private:
  StocksOnboardingCase value_;
};

class StocksOnboardingCategory final : public EventCategoryDescription {
public:
  explicit StocksOnboardingCategory(StocksOnboardingCase value) : value_(value) {}
  StocksOnboardingCase value() const { return value_; }
  std::string rawValue() const override;
  bool operator==(const StocksOnboardingCategory& other) const { return value_ == other.value_; }

private:
  StocksOnboardingCase value_;
};

class StocksOnboardingEvents final : public AnalyticsEventConformable {
public:
  static const StocksOnboardingEvents openAccount;
  static const StocksOnboardingEvents enterPan;
  static const StocksOnboardingEvents kycVerify;
  static const StocksOnboardingEvents openFnoAccount;
  static const StocksOnboardingEvents fnoIrVerified;
  static const StocksOnboardingEvents fundsSuccess;

  explicit StocksOnboardingEvents(StocksOnboardingCase value) : value_(value) {}
  StocksOnboardingCase value() const { return value_; }

  /// The action and category of the same case name.
  std::shared_ptr<const EventActionDescription> action() const override;
  std::shared_ptr<const EventCategoryDescription> category() const override;
  /// All five "NA".
  EventLabels labels() const override { return EventLabels(); }

  bool operator==(const StocksOnboardingEvents& other) const { return value_ == other.value_; }

private:
  StocksOnboardingCase value_;
};

inline const StocksOnboardingEvents StocksOnboardingEvents::openAccount{StocksOnboardingCase::openAccount};
inline const StocksOnboardingEvents StocksOnboardingEvents::enterPan{StocksOnboardingCase::enterPan};
inline const StocksOnboardingEvents StocksOnboardingEvents::kycVerify{StocksOnboardingCase::kycVerify};
inline const StocksOnboardingEvents StocksOnboardingEvents::openFnoAccount{StocksOnboardingCase::openFnoAccount};
inline const StocksOnboardingEvents StocksOnboardingEvents::fnoIrVerified{StocksOnboardingCase::fnoIrVerified};
inline const StocksOnboardingEvents StocksOnboardingEvents::fundsSuccess{StocksOnboardingCase::fundsSuccess};

} // namespace vorara

template <>
struct std::hash<vorara::StocksOnboardingEvents> {
  std::size_t operator()(const vorara::StocksOnboardingEvents& event) const noexcept {
    return std::hash<vorara::StocksOnboardingCase>{}(event.value());
  }
};
