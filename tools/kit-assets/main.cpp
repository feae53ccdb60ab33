// Draws the kit's icons and illustrations into PNG files at 1x, 2x and 3x:
//   kit-assets <folder>     (the kit's asset folder is Dazizo/assets)
#include "tools/kit-assets/KitArt.h"

#include "platform/ui/Font.h"
#include "platform/ui/GraphicsImageRenderer.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kit-assets <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  ui::FontRegistry::registerAppFaces();
  int written = 0;
  for (const auto& art : kit_assets::kitArt()) {
    for (int scale : {1, 2, 3}) {
      const ui::Image image =
          ui::GraphicsImageRenderer(art.size, {static_cast<ui::Float>(scale), false}).image(art.draw);
      const std::string suffix = scale == 1 ? "" : "@" + std::to_string(scale) + "x";
      const auto bytes = image.pngData();
      std::ofstream(folder / (art.name + suffix + ".png"), std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      ++written;
    }
  }
  std::cout << "kit-assets: " << written << " files in " << folder << '\n';
  return 0;
}
