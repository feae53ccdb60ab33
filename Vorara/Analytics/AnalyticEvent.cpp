#include "Vorara/Analytics/AnalyticEvent.h"

#include <array>

namespace vorara {

OldAnalyticEventToAnalyticEventConformable::OldAnalyticEventToAnalyticEventConformable(
    const AnalyticsEvent& oldEventType)
    : action_(std::make_shared<StringToEventActionDescription>(oldEventType.action())),
      category_(std::make_shared<StringToEventCategoryDescription>(std::string(rawValue(oldEventType.category())))) {
  // Only non-empty texts become labels; numbers, flags and empty texts leave "NA".
  const foundation::JSONValue::Object parameters = oldEventType.parameters();
  std::array<std::string, 4> extra{"NA", "NA", "NA", "NA"};
  for (std::size_t index = 0; index < eventLabelAllCases.size(); ++index) {
    auto found = parameters.find(rawValue(eventLabelAllCases[index]));
    if (found == parameters.end()) {
      continue;
    }
    if (const std::string* text = found->second.stringValue(); text != nullptr && !text->empty()) {
      extra[index] = *text;
    }
  }
  labels_ = EventLabels(oldEventType.label(), extra[0], extra[1], extra[2], extra[3]);
}

std::string_view rawValue(AnalyticsVertical vertical) {
  switch (vertical) {
  case AnalyticsVertical::mutualFund:
    return "mutual_fund";
  case AnalyticsVertical::nps:
    return "nps";
  case AnalyticsVertical::equity:
    return "stocks";
  case AnalyticsVertical::zwc:
    return "Duduv Wealth Community";
  }
  return {};
}

template <>
std::optional<AnalyticsVertical> fromRawValue<AnalyticsVertical>(std::string_view raw) {
  for (AnalyticsVertical vertical :
       {AnalyticsVertical::mutualFund, AnalyticsVertical::nps, AnalyticsVertical::equity, AnalyticsVertical::zwc}) {
    if (rawValue(vertical) == raw) {
      return vertical;
    }
  }
  return std::nullopt;
}

} // namespace vorara
