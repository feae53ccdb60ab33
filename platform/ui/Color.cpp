#include "platform/ui/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ui {

Color::Color(Float red, Float green, Float blue, Float alpha)
    : r_(std::clamp(red, 0.0, 1.0)), g_(std::clamp(green, 0.0, 1.0)), b_(std::clamp(blue, 0.0, 1.0)),
      a_(std::clamp(alpha, 0.0, 1.0)) {}

Color Color::white(Float w, Float alpha) {
  Color c(w, w, w, alpha);
  c.space_ = ColorSpace::grey;
  return c;
}

Color Color::extendedSRGB(Float red, Float green, Float blue, Float alpha) {
  Color c(0, 0, 0, alpha);
  c.r_ = red, c.g_ = green, c.b_ = blue;
  c.space_ = ColorSpace::extendedSRGB;
  return c;
}
Color Color::rgb255(int r, int g, int b, Float alpha) {
  return Color(r / 255.0, g / 255.0, b / 255.0, alpha);
}

std::optional<Color> Color::fromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') {
    hex.remove_prefix(1);
  }
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') {
      return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  std::vector<int> v;
  for (char c : hex) {
    const int n = nibble(c);
    if (n < 0) {
      return std::nullopt;
    }
    v.push_back(n);
  }
  if (v.size() == 3) {
    return rgb255(v[0] * 17, v[1] * 17, v[2] * 17);
  }
  if (v.size() == 6 || v.size() == 8) {
    const int a = v.size() == 8 ? v[6] * 16 + v[7] : 255;
    return rgb255(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], a / 255.0);
  }
  return std::nullopt;
}

Color Color::dynamic(Provider provider) {
  Color c;
  c.provider_ = std::make_shared<const Provider>(std::move(provider));
  return c;
}

Color Color::dynamic(const Color& light, const Color& dark) {
  return dynamic([light, dark](const TraitCollection& t) {
    return t.userInterfaceStyle == UserInterfaceStyle::dark ? dark.resolvedColor(t) : light.resolvedColor(t);
  });
}

Color Color::resolvedColor(const TraitCollection& traits) const {
  if (!provider_) {
    return *this;
  }
  Color c = (*provider_)(traits).resolvedColor(traits);
  if (alphaOverride_) {
    c.a_ = *alphaOverride_;
  }
  return c;
}

Color Color::withAlphaComponent(Float alpha) const {
  Color c = *this;
  alpha = std::clamp(alpha, 0.0, 1.0);
  if (provider_) {
    c.alphaOverride_ = alpha;
  } else {
    c.a_ = alpha;
  }
  return c;
}

Float Color::redComponent() const {
  return provider_ ? cgColor().r_ : r_;
}
Float Color::greenComponent() const {
  return provider_ ? cgColor().g_ : g_;
}
Float Color::blueComponent() const {
  return provider_ ? cgColor().b_ : b_;
}
Float Color::alphaComponent() const {
  return provider_ ? cgColor().a_ : a_;
}

bool Color::getRed(Float& red, Float& green, Float& blue, Float& alpha) const {
  const Color c = cgColor();
  red = c.r_, green = c.g_, blue = c.b_, alpha = c.a_;
  return true;
}

ColorSpace Color::colorSpace() const {
  return cgColor().space_;
}

int Color::numberOfComponents() const {
  return colorSpace() == ColorSpace::grey ? 2 : 4;
}

std::vector<Float> Color::components() const {
  const Color c = cgColor();
  if (c.space_ == ColorSpace::grey) {
    return {c.r_, c.a_};
  }
  return {c.r_, c.g_, c.b_, c.a_};
}

namespace {

Float linearFromSRGB(Float v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

Float sRGBFromLinear(Float v) {
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

} // namespace

Color Color::converted(ColorSpace space) const {
  const Color c = cgColor();
  switch (space) {
  case ColorSpace::grey: {
    if (c.space_ == ColorSpace::grey) {
      return c;
    }
    const Float luminance = 0.2126 * linearFromSRGB(std::clamp(c.r_, 0.0, 1.0)) +
                            0.7152 * linearFromSRGB(std::clamp(c.g_, 0.0, 1.0)) +
                            0.0722 * linearFromSRGB(std::clamp(c.b_, 0.0, 1.0));
    return white(sRGBFromLinear(luminance), c.a_);
  }
  case ColorSpace::sRGB:
    return Color(c.r_, c.g_, c.b_, c.a_);
  case ColorSpace::extendedSRGB:
    return extendedSRGB(c.r_, c.g_, c.b_, c.a_);
  }
  return c;
}

std::string Color::hexString() const {
  const Color c = cgColor();
  auto byte = [](Float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r_), byte(c.g_), byte(c.b_), byte(c.a_));
  return buf;
}

bool Color::operator==(const Color& o) const {
  if (provider_ || o.provider_) {
    return provider_ == o.provider_ && alphaOverride_ == o.alphaOverride_;
  }
  constexpr Float eps = 1e-9;
  return std::abs(r_ - o.r_) < eps && std::abs(g_ - o.g_) < eps && std::abs(b_ - o.b_) < eps &&
         std::abs(a_ - o.a_) < eps;
}

Color Color::black() {
  return white(0);
}
Color Color::white() {
  return white(1);
}
Color Color::clear() {
  return white(0, 0);
}
Color Color::red() {
  return Color(1, 0, 0);
}
Color Color::green() {
  return Color(0, 1, 0);
}
Color Color::blue() {
  return Color(0, 0, 1);
}
Color Color::gray() {
  return white(0.5);
}
Color Color::lightGray() {
  return white(2.0 / 3.0);
}
Color Color::darkGray() {
  return white(1.0 / 3.0);
}
Color Color::yellow() {
  return Color(1, 1, 0);
}
Color Color::orange() {
  return Color(1, 0.5, 0);
}
Color Color::purple() {
  return Color(0.5, 0, 0.5);
}
Color Color::brown() {
  return Color(0.6, 0.4, 0.2);
}
Color Color::cyan() {
  return Color(0, 1, 1);
}
Color Color::magenta() {
  return Color(1, 0, 1);
}

// System colours are created once so that they compare equal across calls.
Color Color::systemBlue() {
  static const Color c = dynamic(rgb255(0, 122, 255), rgb255(10, 132, 255));
  return c;
}
Color Color::systemRed() {
  static const Color c = dynamic(rgb255(255, 59, 48), rgb255(255, 69, 58));
  return c;
}
Color Color::systemGreen() {
  static const Color c = dynamic(rgb255(52, 199, 89), rgb255(48, 209, 88));
  return c;
}
Color Color::systemOrange() {
  static const Color c = dynamic(rgb255(255, 149, 0), rgb255(255, 159, 10));
  return c;
}
Color Color::systemGray() {
  static const Color c = dynamic(rgb255(142, 142, 147), rgb255(142, 142, 147));
  return c;
}
Color Color::label() {
  static const Color c = dynamic(white(0), white(1));
  return c;
}
Color Color::secondaryLabel() {
  static const Color c = dynamic(rgb255(60, 60, 67, 0.6), rgb255(235, 235, 245, 0.6));
  return c;
}
Color Color::systemBackground() {
  static const Color c = dynamic(white(1), white(0));
  return c;
}
Color Color::secondarySystemBackground() {
  static const Color c = dynamic(rgb255(242, 242, 247), rgb255(28, 28, 30));
  return c;
}
Color Color::systemGroupedBackground() {
  static const Color c = dynamic(rgb255(242, 242, 247), white(0));
  return c;
}
Color Color::groupTableViewBackground() {
  static const Color c = rgb255(239, 239, 244);
  return c;
}
Color Color::systemGray5() {
  static const Color c = dynamic(rgb255(229, 229, 234), rgb255(44, 44, 46));
  return c;
}
Color Color::separator() {
  static const Color c = dynamic(rgb255(60, 60, 67, 0.29), rgb255(84, 84, 88, 0.6));
  return c;
}

} // namespace ui
