#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "tools/kit-gallery/Gallery.h"

namespace gallery {

namespace {

/// Launches into the list of components.
class GalleryAppDelegate : public ui::ApplicationDelegate {
public:
  explicit GalleryAppDelegate(Registry registry) : registry_(std::move(registry)) {}

  bool didFinishLaunching(ui::Application&, const ui::LaunchOptions&) override {
    window = std::make_shared<ui::Window>();
    window->setRootViewController(makeRootController(registry_));
    window->makeKeyAndVisible();
    return true;
  }

private:
  Registry registry_;
};

} // namespace

std::shared_ptr<ui::ApplicationDelegate> makeAppDelegate(Registry registry) {
  return std::make_shared<GalleryAppDelegate>(std::move(registry));
}

} // namespace gallery
