// Colours: fixed RGBA values or dynamic ones that pick a value for a trait collection (light or dark).
#pragma once

#include "platform/ui/TraitCollection.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// The space a colour's components are given in: white and alpha, or red, green, blue and alpha (clamped to
/// 0...1 in `sRGB`, free beyond it in `extendedSRGB`).
enum class ColorSpace { grey, sRGB, extendedSRGB };

class Color {
public:
  using Provider = std::function<Color(const TraitCollection&)>;

  /// Opaque black.
  Color() = default;
  /// Components in 0...1 (sRGB); values outside are clamped.
  Color(Float red, Float green, Float blue, Float alpha = 1);
  /// A grey: white and alpha in 0...1.
  static Color white(Float white, Float alpha = 1);
  /// Red, green and blue kept as given, below 0 or above 1 too (alpha is clamped to 0...1).
  static Color extendedSRGB(Float red, Float green, Float blue, Float alpha = 1);
  /// Components in 0...255, alpha 0...1.
  static Color rgb255(int red, int green, int blue, Float alpha = 1);
  /// "#RRGGBB", "RRGGBB", "#RRGGBBAA" or "#RGB"; none for anything else.
  static std::optional<Color> fromHex(std::string_view hex);
  /// A colour resolved by `provider` for the trait collection it is used with.
  static Color dynamic(Provider provider);
  static Color dynamic(const Color& light, const Color& dark);

  bool isDynamic() const { return provider_ != nullptr; }
  /// The fixed colour for `traits` (a fixed colour returns itself).
  Color resolvedColor(const TraitCollection& traits) const;
  /// The fixed colour for the current trait collection, as layers take it.
  Color cgColor() const { return resolvedColor(TraitCollection::current()); }
  Color withAlphaComponent(Float alpha) const;

  /// Components of the colour (resolved against the current traits when dynamic).
  Float redComponent() const;
  Float greenComponent() const;
  Float blueComponent() const;
  Float alphaComponent() const;
  /// Red, green, blue and alpha in every space (a grey gives its white three times); always true.
  bool getRed(Float& red, Float& green, Float& blue, Float& alpha) const;
  /// "#RRGGBBAA" of the resolved colour, each component clamped to 0...1.
  std::string hexString() const;

  /// The space of the colour (resolved against the current traits when dynamic).
  ColorSpace colorSpace() const;
  /// 2 for a grey (white, alpha), 4 for the RGB spaces.
  int numberOfComponents() const;
  /// The components in the colour's own space: white and alpha, or red, green, blue and alpha.
  std::vector<Float> components() const;
  /// The same colour in `space`: a grey gives red = green = blue = white; to grey takes the relative
  /// luminance; to `sRGB` clamps extended components.
  Color converted(ColorSpace space) const;

  /// Fixed colours compare by their red, green, blue and alpha whatever their space (a grey of 0.5 equals
  /// sRGB 0.5, 0.5, 0.5); dynamic colours compare by identity of their provider and alpha override.
  bool operator==(const Color& o) const;

  // Named colours of the platform.
  static Color black();
  static Color white();
  static Color clear();
  static Color red();
  static Color green();
  static Color blue();
  static Color gray();
  static Color lightGray();
  static Color darkGray();
  static Color yellow();
  static Color orange();
  static Color purple();
  static Color brown();
  static Color cyan();
  static Color magenta();
  // System colours, which follow light and dark appearance.
  static Color systemBlue();
  static Color systemRed();
  static Color systemGreen();
  static Color systemOrange();
  static Color systemGray();
  static Color label();
  static Color secondaryLabel();
  static Color systemBackground();
  static Color secondarySystemBackground();
  static Color systemGroupedBackground();
  /// The grouped table background of systems before dynamic colours (one fixed value).
  static Color groupTableViewBackground();
  static Color systemGray5();
  static Color separator();

private:
  /// Red, green and blue in every space (a grey keeps its white in all three).
  Float r_ = 0, g_ = 0, b_ = 0, a_ = 1;
  ColorSpace space_ = ColorSpace::sRGB;
  std::shared_ptr<const Provider> provider_;
  std::optional<Float> alphaOverride_;
};

} // namespace ui
