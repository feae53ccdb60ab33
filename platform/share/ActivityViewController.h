// The share sheet: it takes items (plain values or item sources that answer on demand) and records what it was
// given, what it would share and the preview it would show.
#pragma once

#include "platform/share/LinkMetadata.h"
#include "platform/ui/ViewController.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace share {

class ActivityViewController;

/// The kind of destination the user picked (mail, message, copy …); the stand-in names them by string.
using ActivityType = std::string;

/// An object that hands the sheet its item when asked, instead of a fixed value.
class ActivityItemSource {
public:
  virtual ~ActivityItemSource() = default;
  /// A value of the item's type, shown before the item itself is asked for.
  virtual std::any activityViewControllerPlaceholderItem(ActivityViewController& controller) = 0;
  /// The item to share for the picked destination (none picked yet: empty).
  virtual std::any activityViewControllerItemForActivityType(ActivityViewController& controller,
                                                             const std::optional<ActivityType>& activityType) = 0;
  /// The rich preview of the item; none by default.
  virtual std::optional<LinkMetadata> activityViewControllerLinkMetadata(ActivityViewController& /*controller*/) {
    return std::nullopt;
  }
};

/// One item given to the sheet: a plain value (string, URL, image …) or a source.
struct ActivityItem {
  std::any value;
  std::shared_ptr<ActivityItemSource> source;

  static ActivityItem fromValue(std::any value) { return {std::move(value), nullptr}; }
  static ActivityItem fromSource(std::shared_ptr<ActivityItemSource> source) { return {{}, std::move(source)}; }
};

/// An extra destination the app offers beside the system's own (recorded only).
struct Activity {
  ActivityType type;
  std::string title;
};

class ActivityViewController : public ui::ViewController {
public:
  ActivityViewController(std::vector<ActivityItem> activityItems, std::vector<Activity> applicationActivities)
      : items_(std::move(activityItems)), activities_(std::move(applicationActivities)) {}

  /// What the sheet was made with, as given.
  const std::vector<ActivityItem>& activityItems() const { return items_; }
  const std::vector<Activity>& applicationActivities() const { return activities_; }

  /// The values the sheet would share for a destination: plain items as given, sources asked for theirs.
  std::vector<std::any> itemsToShare(const std::optional<ActivityType>& activityType);
  /// The placeholders the sheet shows before it shares: plain items as given, sources asked for their placeholder.
  std::vector<std::any> placeholderItems();
  /// The preview of the first source that gives one.
  std::optional<LinkMetadata> linkMetadata();

  /// Draws the sheet: a panel at the bottom with the preview's title and address.
  void viewDidLoad() override;

private:
  std::vector<ActivityItem> items_;
  std::vector<Activity> activities_;
};

} // namespace share
