// Fonts: a registered face (by PostScript name) at a point size, laid out by Pango in the real font files.
#pragma once

#include "platform/ui/TraitCollection.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

namespace internal {
struct FaceInfo;
}

enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

/// The text style a scaled font follows. Only the default metrics (body) are used by the app.
enum class FontTextStyle { body };

class Font {
public:
  /// The registered face with this PostScript name (for example "Lato-Bold"), or none when no such face is
  /// registered, as the platform's `UIFont(name:size:)` does.
  static std::optional<Font> named(std::string_view postscriptName, Float pointSize);
  /// The system font (drawn with Roboto here).
  static Font systemFont(Float pointSize, FontWeight weight = FontWeight::regular);
  static Font boldSystemFont(Float pointSize);
  /// The rule the app uses when a face is missing: the 12-point system font.
  static Font fallback() { return systemFont(12); }
  /// `named` or, when the face is not registered, `fallback()`.
  static Font namedOrFallback(std::string_view postscriptName, Float pointSize);

  const std::string& fontName() const;
  const std::string& familyName() const;
  Float pointSize() const { return size_; }
  bool isSystemFont() const;
  /// A plain font of this face at `pointSize` (it does not follow the text size setting).
  Font withSize(Float pointSize) const;

  /// A face of `family` (for example "Lato"), bold and/or italic where the family has such a face, or none
  /// when no face of that family is registered. "System" families give the system font.
  static std::optional<Font> familyNamed(std::string_view family, Float pointSize, bool bold = false,
                                         bool italic = false);
  /// The same family with the bold / italic face, or none when the family has no such face.
  std::optional<Font> withTraits(bool bold, bool italic) const;
  bool isBold() const;
  bool isItalic() const;

  // Dynamic type: a font made by `FontMetrics::scaledFont` remembers its style and the size it was scaled from,
  // so views that adjust to the content size category can scale it again.
  const std::optional<FontTextStyle>& textStyle() const { return textStyle_; }
  /// The size before scaling (the point size for a plain font).
  Float unscaledPointSize() const { return unscaledSize_.value_or(size_); }
  bool isScalable() const { return textStyle_.has_value(); }
  /// For a scalable font: the same font scaled for `category`; a plain font is returned unchanged.
  Font scaledForContentSizeCategory(ContentSizeCategory category) const;

  // Metrics in points, as the platform reports them (descender is negative).
  Float ascender() const;
  Float descender() const;
  Float leading() const;
  Float lineHeight() const;
  Float capHeight() const;
  Float xHeight() const;

  bool operator==(const Font& o) const;

  const internal::FaceInfo& face() const { return *face_; }

private:
  Font(std::shared_ptr<const internal::FaceInfo> face, Float size) : face_(std::move(face)), size_(size) {}
  std::shared_ptr<const internal::FaceInfo> face_;
  Float size_ = 12;
  std::optional<FontTextStyle> textStyle_;
  std::optional<Float> unscaledSize_;
  friend class FontMetrics;
};

/// The faces the process has made known, by PostScript name. Nothing is registered at start.
class FontRegistry {
public:
  /// Registers every face of a TrueType/OpenType file; returns the PostScript names it added (empty when the
  /// file cannot be read). Registering a face twice is harmless.
  static std::vector<std::string> registerFontFile(const std::filesystem::path& file);
  /// Registers a face already installed on the system, found by its PostScript name.
  static bool registerInstalledFace(std::string_view postscriptName);
  /// Registers the installed faces of the app's families (Lato, Roboto Condensed, Muli — drawn with the installed
  /// Mulish faces, its current name, when no Muli face is installed) that this system has;
  /// returns the names registered.
  static std::vector<std::string> registerAppFaces();
  static bool isRegistered(std::string_view postscriptName);
  static std::vector<std::string> registeredNames();
  /// Forgets every registration (tests only).
  static void resetForTesting();
};

/// Scales fonts and values with the user's preferred text size, relative to the body style at the
/// default size (large).
class FontMetrics {
public:
  static Float scaledValue(Float value, ContentSizeCategory category);
  /// The font scaled for `category`; the result remembers `font`'s size and the body style.
  static Font scaledFont(const Font& font, ContentSizeCategory category);
  /// Uses the current trait collection's category.
  static Font scaledFont(const Font& font);
};

} // namespace ui
