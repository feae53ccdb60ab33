#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/foundation/Bundle.h"
#include "platform/ui/ImageCoding.h"

#include <cairo.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace ui {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, Image, std::less<>> images; // key: module + '\n' + name
  std::vector<std::string> missing;
  std::set<std::string, std::less<>> reported;
};

Registry& registry() {
  static Registry r;
  return r;
}

std::string key(std::string_view module, std::string_view name) {
  std::string k(module);
  k += '\n';
  k += name;
  return k;
}

// The module's own asset folder: <name>@3x.png, <name>@2x.png or <name>.png, the highest scale first.
std::optional<Image> loadFromCatalogue(std::string_view module, std::string_view name) {
  if (module.empty() || name.empty() || name.find('/') != std::string_view::npos || name.starts_with('.')) {
    return std::nullopt; // names never reach outside the folder
  }
  const auto bundle = foundation::Bundle::module(module);
  if (!bundle) {
    return std::nullopt;
  }
  for (const auto& [suffix, scale] : {std::pair<std::string_view, Float>{"@3x", 3}, {"@2x", 2}, {"", 1}}) {
    const auto file = bundle->resourcePath() / (std::string(name) + std::string(suffix) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      if (auto image = Image::fromPNGFile(file, scale)) {
        return image;
      }
    }
  }
  return std::nullopt;
}

void reportMissing(std::string_view name, std::string_view module) {
  std::string text = "missing image \"" + std::string(name) + "\" in module \"" + std::string(module) + "\"";
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (r.reported.insert(text).second) {
    std::fprintf(stderr, "ui: %s\n", text.c_str());
  }
  r.missing.push_back(std::move(text));
}

} // namespace

Image Image::empty(Size size, Float scale) {
  Image i;
  i.size_ = size;
  i.scale_ = scale;
  return i;
}

Image Image::fromBitmap(std::shared_ptr<const Bitmap> bitmap, Float scale) {
  Image i;
  i.scale_ = scale > 0 ? scale : 1;
  if (bitmap) {
    i.size_ = {bitmap->width / i.scale_, bitmap->height / i.scale_};
  }
  i.bitmap_ = std::move(bitmap);
  return i;
}

std::optional<Image> Image::fromPNGFile(const std::filesystem::path& file, Float scale) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return imageFromPNGData(bytes, scale);
}

std::optional<Image> Image::named(std::string_view name, std::string_view module) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // The module's registrations, then its own asset folder, then the shared registry.
  if (const auto it = r.images.find(key(module, name)); it != r.images.end()) {
    return it->second;
  }
  if (auto loaded = loadFromCatalogue(module, name)) {
    loaded->name_ = std::string(name);
    r.images.emplace(key(module, name), *loaded);
    return loaded;
  }
  if (const auto it = r.images.find(key({}, name)); !module.empty() && it != r.images.end()) {
    return it->second;
  }
  return std::nullopt;
}

std::vector<std::string> Image::takeMissingImageDiagnostics() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return std::exchange(r.missing, {});
}

Image Image::namedOrEmpty(std::string_view name, std::string_view module, Size sizeIfMissing) {
  if (auto image = named(name, module)) {
    return *image;
  }
  reportMissing(name, module);
  Image i = empty(sizeIfMissing);
  i.name_ = std::string(name);
  return i;
}

Image Image::withRenderingMode(ImageRenderingMode mode) const {
  Image i = *this;
  i.mode_ = mode;
  return i;
}

Image Image::withTintColor(const Color& color) const {
  return withTintColor(color, ImageRenderingMode::alwaysTemplate);
}

Image Image::withTintColor(const Color& color, ImageRenderingMode mode) const {
  Image i = *this;
  i.tint_ = color;
  i.mode_ = mode == ImageRenderingMode::automatic ? ImageRenderingMode::alwaysTemplate : mode;
  return i;
}

std::vector<std::uint8_t> Image::pngData() const {
  std::vector<std::uint8_t> out;
  if (!bitmap_ || bitmap_->width == 0 || bitmap_->height == 0) {
    return out;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap_->width, bitmap_->height);
  const int stride = cairo_image_surface_get_stride(s);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < bitmap_->height; ++y) {
    std::memcpy(data + y * stride, &bitmap_->pixels[static_cast<std::size_t>(y) * bitmap_->width],
                static_cast<std::size_t>(bitmap_->width) * 4);
  }
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* bytes, unsigned int length) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(closure);
        v->insert(v->end(), bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  cairo_surface_destroy(s);
  return out;
}

Image Image::resizableImage(const EdgeInsets& capInsets, ImageResizingMode mode) const {
  Image i = *this;
  const auto clampedInset = [](Float v, Float limit) { return std::clamp<Float>(v, 0, std::max<Float>(limit, 0)); };
  i.capInsets_ = {clampedInset(capInsets.top, size_.height), clampedInset(capInsets.left, size_.width),
                  clampedInset(capInsets.bottom, size_.height - clampedInset(capInsets.top, size_.height)),
                  clampedInset(capInsets.right, size_.width - clampedInset(capInsets.left, size_.width))};
  i.resizingMode_ = mode;
  return i;
}

bool Image::operator==(const Image& o) const {
  return bitmap_ == o.bitmap_ && size_ == o.size_ && scale_ == o.scale_ && mode_ == o.mode_ && tint_ == o.tint_ &&
         name_ == o.name_ && capInsets_ == o.capInsets_ && resizingMode_ == o.resizingMode_ &&
         orientation_ == o.orientation_;
}

namespace {
bool isQuarterTurn(ImageOrientation o) {
  return o == ImageOrientation::left || o == ImageOrientation::right || o == ImageOrientation::leftMirrored ||
         o == ImageOrientation::rightMirrored;
}
} // namespace

Image Image::withOrientation(ImageOrientation orientation) const {
  Image i = *this;
  if (isQuarterTurn(orientation) != isQuarterTurn(orientation_)) {
    i.size_ = {size_.height, size_.width};
  }
  i.orientation_ = orientation;
  return i;
}

std::shared_ptr<const Bitmap> Image::orientedBitmap() const {
  if (!bitmap_ || orientation_ == ImageOrientation::up) {
    return bitmap_;
  }
  const int w = bitmap_->width;
  const int h = bitmap_->height;
  auto shown = std::make_shared<Bitmap>();
  const bool quarter = isQuarterTurn(orientation_);
  shown->width = quarter ? h : w;
  shown->height = quarter ? w : h;
  shown->pixels.resize(bitmap_->pixels.size());
  for (int y = 0; y < shown->height; ++y) {
    for (int x = 0; x < shown->width; ++x) {
      // The stored pixel shown at (x, y).
      int sx = x;
      int sy = y;
      switch (orientation_) {
      case ImageOrientation::up:
        break;
      case ImageOrientation::down:
        sx = w - 1 - x, sy = h - 1 - y;
        break;
      case ImageOrientation::right:
        sx = y, sy = h - 1 - x;
        break;
      case ImageOrientation::left:
        sx = w - 1 - y, sy = x;
        break;
      case ImageOrientation::upMirrored:
        sx = w - 1 - x;
        break;
      case ImageOrientation::downMirrored:
        sy = h - 1 - y;
        break;
      case ImageOrientation::leftMirrored:
        sx = y, sy = x;
        break;
      case ImageOrientation::rightMirrored:
        sx = w - 1 - y, sy = h - 1 - x;
        break;
      }
      shown->pixels[static_cast<std::size_t>(y) * shown->width + x] =
          bitmap_->pixels[static_cast<std::size_t>(sy) * w + sx];
    }
  }
  return shown;
}

void ImageRegistry::registerImage(std::string_view module, std::string_view name, Image image) {
  image.name_ = std::string(name);
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.images[key(module, name)] = std::move(image);
}

int ImageRegistry::registerDirectory(std::string_view module, const std::filesystem::path& directory) {
  std::error_code ec;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".png") {
      continue;
    }
    std::string stem = entry.path().stem().string();
    Float scale = 1;
    for (const auto& [suffix, s] : {std::pair<std::string_view, Float>{"@2x", 2}, {"@3x", 3}}) {
      if (stem.size() > suffix.size() && std::string_view(stem).ends_with(suffix)) {
        stem.erase(stem.size() - suffix.size());
        scale = s;
      }
    }
    if (auto image = Image::fromPNGFile(entry.path(), scale)) {
      registerImage(module, stem, std::move(*image));
      ++count;
    }
  }
  return count;
}

void ImageRegistry::unregisterAll() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.images.clear();
}

} // namespace ui
