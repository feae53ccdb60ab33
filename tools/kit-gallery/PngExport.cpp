#include "tools/kit-gallery/PngExport.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Render.h"
#include "platform/ui/Window.h"

#include <cstdio>

namespace gallery {

namespace {

bool drawOne(const std::shared_ptr<ui::ViewController>& root, ui::UserInterfaceStyle style,
             const std::filesystem::path& file) {
  auto window = std::make_shared<ui::Window>();
  ui::TraitCollection traits;
  traits.userInterfaceStyle = style;
  window->setTraitOverrides(traits);
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  foundation::RunLoop::main().drain();
  if (!ui::renderPNG(*window, file, 2)) {
    std::fprintf(stderr, "kit-gallery: cannot write %s\n", file.c_str());
    return false;
  }
  std::printf("%s\n", file.c_str());
  return true;
}

} // namespace

bool exportPNGs(const Registry& registry, const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool ok = true;
  for (const auto& [style, suffix] :
       {std::pair{ui::UserInterfaceStyle::light, "-light.png"}, std::pair{ui::UserInterfaceStyle::dark, "-dark.png"}}) {
    ok &= drawOne(makeRootController(registry), style, dir / (std::string("components") + suffix));
    for (const Screen& screen : registry.screens()) {
      auto controller = screen.make();
      controller->setTitle(screen.name);
      auto nav = std::make_shared<ui::NavigationController>(controller);
      nav->setNavigationBarHidden(true, false);
      ok &= drawOne(nav, style, dir / (slug(screen.name) + suffix));
    }
  }
  return ok;
}

} // namespace gallery
