// The component gallery: a list of the UI kit's components, one screen each.
//   kit-gallery --png DIR   draws every screen to DIR in light and dark, headless
#include "platform/ui/Font.h"
#include "tools/kit-gallery/Gallery.h"
#include "tools/kit-gallery/PngExport.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
  ui::FontRegistry::registerAppFaces();
  gallery::Registry registry;
  gallery::addAllScreens(registry);
  if (argc == 3 && std::string_view(argv[1]) == "--png") {
    return gallery::exportPNGs(registry, argv[2]) ? 0 : 1;
  }
  std::fprintf(stderr, "usage: kit-gallery --png DIR\n");
  return 2;
}
