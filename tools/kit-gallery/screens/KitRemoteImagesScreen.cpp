#include "Dazizo/Images/ZMImageView.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <cstdlib>

namespace gallery {

namespace {

/// The sandbox's address, as `scripts/run` hands it over; none when the gallery runs without one.
std::optional<std::string> sandboxAddress() {
  const char* address = std::getenv("DUDUV_SANDBOX_URL");
  if (!address || *address == '\0') {
    return std::nullopt;
  }
  return std::string(address);
}

/// An image view of a shape over its caption, loading `address` (none: the placeholder, cross-dissolved).
std::shared_ptr<ui::View> tile(const std::optional<std::string>& address, dazizo::ZMImageView::ViewType type,
                               const std::string& name) {
  auto column = std::make_shared<ui::StackView>();
  column->setAxis(ui::LayoutAxis::vertical);
  column->setAlignment(ui::StackView::Alignment::center);
  column->setSpacing(4);
  auto image = dazizo::ZMImageView::make(std::make_shared<dazizo::UIKitMediaFetchService>(), type);
  image->accessibilityIdentifier = "remoteImage." + name;
  image->widthAnchor().constraintEqualToConstant(64)->setActive(true);
  image->heightAnchor().constraintEqualToConstant(64)->setActive(true);
  image->setImage(address);
  column->addArrangedSubview(image);
  column->addArrangedSubview(kit::caption(name, 10));
  return column;
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitRemoteImagesScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using ViewType = dazizo::ZMImageView::ViewType;
    const auto base = sandboxAddress();
    const auto media = [&](const std::string& name) -> std::optional<std::string> {
      return base ? std::optional<std::string>(*base + "/media/" + name) : std::nullopt;
    };
    stack.addArrangedSubview(kit::caption(base ? "Loaded from the sandbox at " + *base
                                               : "No sandbox address (DUDUV_SANDBOX_URL): placeholders only",
                                          13));
    stack.addArrangedSubview(kit::caption("The four shapes", 13));
    stack.addArrangedSubview(kit::row({tile(media("icon-square.png"), ViewType::borderedSquircle, "bordered squircle"),
                                       tile(media("logo-small.png"), ViewType::squircle, "squircle"),
                                       tile(media("card-illustration.jpg"), ViewType::rounded, "rounded"),
                                       tile(media("banner-wide.png"), ViewType::none, "none")}));
    stack.addArrangedSubview(kit::caption("The same address again comes from the cache; a missing one and none "
                                          "show the placeholder",
                                          13));
    stack.addArrangedSubview(kit::row({tile(media("icon-square.png"), ViewType::borderedSquircle, "cached"),
                                       tile(media("not-an-image.png"), ViewType::borderedSquircle, "not an image"),
                                       tile(std::nullopt, ViewType::borderedSquircle, "no address")}));
  });
}

} // namespace gallery
