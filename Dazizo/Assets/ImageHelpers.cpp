#include "Dazizo/Assets/ImageHelpers.h"

#include "Dazizo/Formatting/StringConversion.h"
#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Theme/Font.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/ImageCoding.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Render.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace dazizo::image_ext {

ui::Image getNormalizedImage(const ui::Image& image) {
  if (image.imageOrientation() == ui::ImageOrientation::up) {
    return image;
  }
  const ui::Image upright =
      ui::GraphicsImageRenderer(image.size(), {image.scale(), false}).image([&](ui::GraphicsContext& context) {
        context.drawImage(image, {{0, 0}, image.size()});
      });
  return upright.hasPixels() ? upright : image;
}

std::optional<std::vector<std::uint8_t>> getJPEGRepresentation(const ui::Image& image, ui::Float compressionQuality) {
  auto bytes = ui::jpegData(getNormalizedImage(image), compressionQuality);
  if (bytes.empty()) {
    return std::nullopt;
  }
  return bytes;
}

ui::Image gradientImageFrom(const std::vector<ui::Color>& colors, const ui::Rect& frame, ui::Point startPoint,
                            ui::Point endPoint, const std::optional<std::vector<ui::Float>>& locations,
                            const ui::Image& defaultImage) {
  auto gradient = ui::GradientLayer::make();
  gradient->colors = colors;
  gradient->setFrame(frame);
  gradient->startPoint = startPoint;
  gradient->endPoint = endPoint;
  gradient->drawsAsynchronously = true;
  gradient->locations = locations.value_or(std::vector<ui::Float>{});
  const ui::Image image = ui::GraphicsImageRenderer(frame.size, {1, false}).image([&](ui::GraphicsContext& context) {
    ui::renderLayerInContext(*gradient, context);
  });
  return image.hasPixels() ? image : defaultImage;
}

ui::Image mergeWith(const ui::Image& receiver, const ui::Image& image) {
  const ui::Size top = receiver.size();
  const ui::Size bottom = image.size();
  const ui::Size size{std::max(top.width, bottom.width), top.height + bottom.height};
  const ui::Image merged = ui::GraphicsImageRenderer(size, {1, false}).image([&](ui::GraphicsContext& context) {
    context.drawImage(receiver, {{0, 0}, {size.width, top.height}});
    context.drawImage(image, {{0, top.height}, bottom});
  });
  return merged.hasPixels() ? merged : receiver;
}

std::optional<ui::Image> resizeImage(const ui::Image& image, ui::Size targetSize) {
  const ui::Image resized = ui::GraphicsImageRenderer(targetSize, {1, true}).image([&](ui::GraphicsContext& context) {
    context.drawImage(image, {{0, 0}, targetSize});
  });
  if (!resized.hasPixels()) {
    return std::nullopt;
  }
  return resized;
}

std::optional<ui::Color> averageColor(const ui::Image& image) {
  return ui::areaAverageColor(image);
}

std::string initialsOf(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  std::istringstream split{std::string(name)};
  while (std::getline(split, word, ' ')) {
    if (!word.empty()) {
      words.push_back(word);
    }
  }
  std::string initials;
  if (!words.empty()) {
    initials = string_ext::characters(words.front()).front();
    if (words.size() > 1) {
      initials += string_ext::characters(words.back()).front();
    }
  }
  return initials;
}

std::optional<ui::Image> getInitialsImage(std::string_view name, ui::Size size) {
  if (name.empty()) {
    return std::nullopt;
  }
  const std::string initials = initialsOf(name);
  auto label = std::make_shared<ui::Label>(ui::Rect{{0, 0}, size});
  label->setTextColor(Colors::mf(MFColors::battleshipGrey).uiColor());
  label->setFont(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize18).uiFont());
  label->setTextAlignment(ui::TextAlignment::center);
  label->setText(initials);
  const ui::Image image =
      ui::GraphicsImageRenderer(size, {ui::Screen::main().scale(), false}).image([&](ui::GraphicsContext& context) {
        ui::renderInContext(*label, context);
      });
  if (!image.hasPixels()) {
    return std::nullopt;
  }
  return image;
}

} // namespace dazizo::image_ext
