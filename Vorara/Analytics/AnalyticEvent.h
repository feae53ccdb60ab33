// The shapes analytics calls carry to the analytics services: an event (category, action, five labels), the older
// event form and its conversion, a promotion, and the product line an event or promotion belongs to.
#pragma once

#include "Vorara/Analytics/AnalyticsRawValue.h"
#include "Vorara/Analytics/EventLabels.h"

#include "platform/foundation/JSONValue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vorara {

/// Something that yields the action text of an event.
class EventActionDescription {
public:
  virtual ~EventActionDescription() = default;
  virtual std::string rawValue() const = 0;
};

/// Something that yields the category text of an event.
class EventCategoryDescription {
public:
  virtual ~EventCategoryDescription() = default;
  virtual std::string rawValue() const = 0;
};

/// An event in the current form: the only form the analytics services handle.
class AnalyticsEventConformable {
public:
  virtual ~AnalyticsEventConformable() = default;
  virtual std::shared_ptr<const EventActionDescription> action() const = 0;
  virtual std::shared_ptr<const EventCategoryDescription> category() const = 0;
  virtual EventLabels labels() const = 0;
};

/// An event in the older form. The second to fifth labels travel in `parameters` under the `EventLabel` keys.
class AnalyticsEvent {
public:
  virtual ~AnalyticsEvent() = default;
  virtual std::string action() const = 0;
  virtual std::string label() const = 0;
  virtual EventCategories category() const = 0;
  virtual foundation::JSONValue::Object parameters() const = 0;
};

/// An action text as given, the empty text included.
class StringToEventActionDescription final : public EventActionDescription {
public:
  explicit StringToEventActionDescription(std::string string) : rawValue_(std::move(string)) {}
  std::string rawValue() const override { return rawValue_; }
  void setRawValue(std::string value) { rawValue_ = std::move(value); }

private:
  std::string rawValue_;
};

/// A category text as given, the empty text included.
class StringToEventCategoryDescription final : public EventCategoryDescription {
public:
  explicit StringToEventCategoryDescription(std::string string) : rawValue_(std::move(string)) {}
  std::string rawValue() const override { return rawValue_; }
  void setRawValue(std::string value) { rawValue_ = std::move(value); }

private:
  std::string rawValue_;
};

/// An old-form event in the current form. Only the action, category and the five labels are carried over.
class OldAnalyticEventToAnalyticEventConformable final : public AnalyticsEventConformable {
public:
  explicit OldAnalyticEventToAnalyticEventConformable(const AnalyticsEvent& oldEventType);

  std::shared_ptr<const EventActionDescription> action() const override { return action_; }
  std::shared_ptr<const EventCategoryDescription> category() const override { return category_; }
  EventLabels labels() const override { return labels_; }

  void setAction(std::shared_ptr<const EventActionDescription> action) { action_ = std::move(action); }
  void setCategory(std::shared_ptr<const EventCategoryDescription> category) { category_ = std::move(category); }
  void setLabels(EventLabels labels) { labels_ = std::move(labels); }

private:
  std::shared_ptr<const EventActionDescription> action_;
  std::shared_ptr<const EventCategoryDescription> category_;
  EventLabels labels_;
};

/// A promotion shown to or tapped by the user.
class PromotionEvent {
public:
  enum class EventType { impression, click };

  PromotionEvent(std::string promotedBy, std::int64_t id, std::string promotionName, EventType promotionType)
      : promotedBy_(std::move(promotedBy)), id_(id), promotionName_(std::move(promotionName)),
        promotionType_(promotionType) {}

  const std::string& promotedBy() const { return promotedBy_; }
  std::int64_t id() const { return id_; }
  const std::string& promotionName() const { return promotionName_; }
  EventType promotionType() const { return promotionType_; }

private:
  std::string promotedBy_;
  std::int64_t id_;
  std::string promotionName_;
  EventType promotionType_;
};

/// The product line of an event or promotion. The system's own screens send every event with `equity`.
enum class AnalyticsVertical { mutualFund, nps, equity, zwc };

std::string_view rawValue(AnalyticsVertical vertical);
template <>
std::optional<AnalyticsVertical> fromRawValue<AnalyticsVertical>(std::string_view raw);

} // namespace vorara
