// Sharing a web link through the share sheet with a rich preview: title, image (also the icon) and a video.
#pragma once

#include "platform/share/ActivityViewController.h"

#include <optional>
#include <string>

namespace dazizo {

struct LinkPresentationModel {
  /// The preview's title, and the sheet's placeholder item.
  std::string title;
  /// Address of the preview image and icon.
  std::optional<std::string> image;
  /// The link that is shared.
  std::string webURL;
  /// Address of a video the preview can play.
  std::optional<std::string> video;

  /// New metadata (and new providers) on every call; strings that are no URL leave their fields empty.
  share::LinkMetadata lpLinkMetaData() const;
};

/// The sheet's item source for one link.
class LinkPresentationActivity : public share::ActivityItemSource {
public:
  explicit LinkPresentationActivity(LinkPresentationModel metadata) : metadata(std::move(metadata)) {}

  /// The title.
  std::any activityViewControllerPlaceholderItem(share::ActivityViewController& controller) override;
  /// The link as a string, whatever the destination.
  std::any activityViewControllerItemForActivityType(
      share::ActivityViewController& controller, const std::optional<share::ActivityType>& activityType) override;
  std::optional<share::LinkMetadata> activityViewControllerLinkMetadata(
      share::ActivityViewController& controller) override;

  const LinkPresentationModel metadata;
};

namespace link_presentation {

/// Presents the share sheet for `activity` alone, with no activities of the app's own, animated.
void presentLinkMetadata(ui::ViewController& presenter, const std::shared_ptr<LinkPresentationActivity>& activity);

} // namespace link_presentation

} // namespace dazizo
