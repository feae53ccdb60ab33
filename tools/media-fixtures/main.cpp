// Draws the sandbox's media pictures into a folder, and the one file there that only pretends to be a picture:
//   media-fixtures <folder>     (the sandbox's media folder is sandbox/fixtures/media)
#include "tools/media-fixtures/MediaArt.h"

#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/ImageCoding.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

void write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: media-fixtures <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& picture : media_fixtures::mediaPictures()) {
    const ui::Image image = ui::GraphicsImageRenderer(picture.size, {1, picture.encoding == media_fixtures::Encoding::jpeg}).image(picture.draw);
    write(folder / picture.name,
          picture.encoding == media_fixtures::Encoding::png ? image.pngData() : ui::jpegData(image, 0.85));
  }
  // Plain text under a picture's name: what a client gets when a server sends something it cannot decode.
  constexpr std::string_view notAnImage = "This is plain text, not a picture.\n";
  write(folder / "not-an-image.png", std::vector<std::uint8_t>(notAnImage.begin(), notAnImage.end()));
  std::cout << "media-fixtures: " << media_fixtures::mediaPictures().size() + 1 << " files in " << folder << '\n';
  return 0;
}
