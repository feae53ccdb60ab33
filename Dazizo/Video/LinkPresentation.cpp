#include "Dazizo/Video/LinkPresentation.h"

namespace dazizo {

share::LinkMetadata LinkPresentationModel::lpLinkMetaData() const {
  share::LinkMetadata metadata;
  metadata.originalURL = foundation::URL::fromString(webURL);
  metadata.url = metadata.originalURL;
  metadata.title = title;
  if (image) {
    if (const auto imageURL = foundation::URL::fromString(*image)) {
      metadata.imageProvider = share::ItemProvider::make(*imageURL);
      metadata.iconProvider = share::ItemProvider::make(*imageURL);
    }
  }
  if (video) {
    metadata.remoteVideoURL = foundation::URL::fromString(*video);
  }
  return metadata;
}

std::any LinkPresentationActivity::activityViewControllerPlaceholderItem(share::ActivityViewController&) {
  return metadata.title;
}

std::any LinkPresentationActivity::activityViewControllerItemForActivityType(
    share::ActivityViewController&, const std::optional<share::ActivityType>&) {
  return metadata.webURL;
}

std::optional<share::LinkMetadata> LinkPresentationActivity::activityViewControllerLinkMetadata(
    share::ActivityViewController&) {
  return metadata.lpLinkMetaData();
}

namespace link_presentation {

void presentLinkMetadata(ui::ViewController& presenter, const std::shared_ptr<LinkPresentationActivity>& activity) {
  auto sheet = ui::ViewController::make<share::ActivityViewController>(
      std::vector<share::ActivityItem>{share::ActivityItem::fromSource(activity)}, std::vector<share::Activity>{});
  presenter.present(sheet, true);
}

} // namespace link_presentation

} // namespace dazizo
