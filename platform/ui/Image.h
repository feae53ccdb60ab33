// Images: named images from a per-module registry, with size, scale, rendering mode and tint.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class ImageRenderingMode { automatic, alwaysOriginal, alwaysTemplate };
/// How the stored pixels are turned when shown: `right` turns them a quarter clockwise, `left` a quarter
/// anticlockwise, `down` a half; the mirrored ones flip them across the vertical axis first.
enum class ImageOrientation { up, down, left, right, upMirrored, downMirrored, leftMirrored, rightMirrored };
enum class ImageResizingMode { tile, stretch };

/// Premultiplied 32-bit ARGB pixels in native byte order (Cairo's ARGB32).
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

class Image {
public:
  /// An empty image of zero size.
  Image() = default;
  /// An empty image of the stated size: what a missing asset becomes. Draws nothing.
  static Image empty(Size size, Float scale = 1);
  static Image fromBitmap(std::shared_ptr<const Bitmap> bitmap, Float scale = 1);
  /// Reads a PNG file; none when it cannot be read.
  static std::optional<Image> fromPNGFile(const std::filesystem::path& file, Float scale = 1);

  /// The image registered under `name` in `module`'s registry, else in the module's asset catalogue (`<name>.png`,
  /// or `@2x` / `@3x`, the highest scale found, in the module's resource folder `foundation::Bundle::module(module)`,
  /// loaded once), else in the shared registry; or none, as the platform's `UIImage(named:)` does.
  static std::optional<Image> named(std::string_view name, std::string_view module = {});
  /// A system symbol ("chevron.left", "xmark.circle.fill" ...): our own 24-point line glyph as a template image
  /// (drawn in the tint), or none for a name we do not draw.
  static std::optional<Image> systemNamed(std::string_view name);
  /// The symbol names `systemNamed` knows.
  static std::vector<std::string> systemSymbolNames();
  /// `named`, or an empty image of `sizeIfMissing` (never fails); a missing name is reported on stderr (once per
  /// name) and kept for `takeMissingImageDiagnostics`.
  static Image namedOrEmpty(std::string_view name, std::string_view module, Size sizeIfMissing);
  /// The reports of missing images since the last call ("missing image \"name\" in module \"Module\"").
  static std::vector<std::string> takeMissingImageDiagnostics();

  /// Size in points (pixels divided by scale).
  Size size() const { return size_; }
  Float scale() const { return scale_; }
  ImageRenderingMode renderingMode() const { return mode_; }
  const std::optional<Color>& tintColor() const { return tint_; }
  const std::string& name() const { return name_; }
  bool hasPixels() const { return bitmap_ != nullptr; }
  const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }

  Image withRenderingMode(ImageRenderingMode mode) const;
  /// A template copy drawn in `color`.
  Image withTintColor(const Color& color) const;
  /// A copy drawn in `color` with the given rendering mode: `alwaysOriginal` keeps the colour whatever tint the
  /// showing view has (a coloured system symbol); `alwaysTemplate` is `withTintColor(color)`.
  Image withTintColor(const Color& color, ImageRenderingMode mode) const;
  /// Encodes the pixels as PNG; empty for an image without pixels.
  std::vector<std::uint8_t> pngData() const;

  /// A copy whose caps (insets in points) keep their size when it is drawn larger or smaller: corners as they
  /// are, edges stretched along their side, the centre stretched both ways. Tiling is drawn as stretching.
  Image resizableImage(const EdgeInsets& capInsets, ImageResizingMode mode = ImageResizingMode::tile) const;

  ImageOrientation imageOrientation() const { return orientation_; }
  /// The same pixels shown turned by `orientation` (a camera photo's orientation); a quarter turn swaps the
  /// width and height of `size()`. Drawing applies the turn.
  Image withOrientation(ImageOrientation orientation) const;
  /// The pixels as they are shown: the stored ones turned by the orientation (the stored ones for `up`).
  std::shared_ptr<const Bitmap> orientedBitmap() const;
  const EdgeInsets& capInsets() const { return capInsets_; }
  ImageResizingMode resizingMode() const { return resizingMode_; }

  bool operator==(const Image& o) const;

private:
  friend class ImageRegistry;
  std::shared_ptr<const Bitmap> bitmap_;
  Size size_;
  Float scale_ = 1;
  ImageRenderingMode mode_ = ImageRenderingMode::automatic;
  std::optional<Color> tint_;
  std::string name_;
  EdgeInsets capInsets_;
  ImageResizingMode resizingMode_ = ImageResizingMode::stretch;
  ImageOrientation orientation_ = ImageOrientation::up;
};

/// Named images of one module (for example "Razeve"); the empty module name is the shared registry.
class ImageRegistry {
public:
  static void registerImage(std::string_view module, std::string_view name, Image image);
  /// Registers every PNG in `directory`: the name is the file name without extension and without a
  /// "@2x"/"@3x" suffix, which sets the scale. Returns how many were registered.
  static int registerDirectory(std::string_view module, const std::filesystem::path& directory);
  static void unregisterAll();
};

} // namespace ui
