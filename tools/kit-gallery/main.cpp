// The component gallery: a list of the UI kit's components, one screen each.
//   kit-gallery [--port N] [--test-queries]   runs in the device simulator and prints the page's address
//   kit-gallery --png DIR                      draws every screen to DIR in light and dark, headless
#include "platform/simulator/ApplicationMain.h"
#include "platform/ui/Font.h"
#include "tools/kit-gallery/Gallery.h"
#include "tools/kit-gallery/PngExport.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
  ui::FontRegistry::registerAppFaces();
  gallery::Registry registry;
  gallery::addAllScreens(registry);
  simulator::SimulatorOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--png" && i + 1 < argc) {
      return gallery::exportPNGs(registry, argv[i + 1]) ? 0 : 1;
    }
    if (arg == "--port" && i + 1 < argc) {
      const long port = std::strtol(argv[++i], nullptr, 10);
      if (port < 0 || port > 65535) {
        std::fprintf(stderr, "kit-gallery: bad port %s\n", argv[i]);
        return 2;
      }
      options.port = static_cast<std::uint16_t>(port);
    } else if (arg == "--test-queries") {
      options.host.testQueries = true;
    } else {
      std::fprintf(stderr, "usage: kit-gallery [--port N] [--test-queries] | --png DIR\n");
      return 2;
    }
  }
  return simulator::applicationMain(gallery::makeAppDelegate(std::move(registry)), options);
}
