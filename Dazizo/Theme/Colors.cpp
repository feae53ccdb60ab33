#include "Dazizo/Theme/Colors.h"

#include "platform/ui/Application.h"
#include "platform/ui/TraitCollection.h"

namespace dazizo {

namespace {

using ui::Color;

Color hex(int rgb, ui::Float alpha = 1) {
  return Color::rgb255((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}

/// How one palette case resolves: a light/dark pair (with its value before iOS 13), one fixed colour, or a
/// system colour with its older stand-in.
struct Entry {
  enum class Kind { dynamic, fixed, system } kind;
  Color light;
  Color dark;
  Color beforeDynamic;
};

Entry dyn(Color light, Color dark) {
  return {Entry::Kind::dynamic, light, dark, light};
}
Entry dynWithOlder(Color light, Color dark, Color older) {
  return {Entry::Kind::dynamic, light, dark, older};
}
Entry fixed(Color c) {
  return {Entry::Kind::fixed, c, c, c};
}
Entry systemColor(Color current, Color older) {
  return {Entry::Kind::system, current, current, older};
}

Entry entry(MFColors c) {
  switch (c) {
  case MFColors::backgroundColor:
    return systemColor(Color::systemGroupedBackground(), Color::groupTableViewBackground());
  case MFColors::brightSkyBlue:
    return dyn(hex(0x00C1F2), hex(0x1BACDC));
  case MFColors::darkSlateBlue:
    return dyn(hex(0x27306A), hex(0xEFEFF4));
  case MFColors::lightSkyBlue:
    return dyn(hex(0x8DD5ED), hex(0x8DD5ED));
  case MFColors::darkishBlue:
    return dyn(hex(0x004393), hex(0x004393));
  case MFColors::kermitGreen:
    return dyn(hex(0x59AA00), hex(0x309E09));
  case MFColors::fadedRed:
    return dyn(hex(0xD23D50), hex(0xBB122B));
  case MFColors::orangeRed:
    return dyn(hex(0xFF3C2F), hex(0xDB3126));
  case MFColors::squash:
    return dyn(hex(0xEE9C16), hex(0xD78B0D));
  case MFColors::dark:
    return dyn(hex(0x141B2F), hex(0xEFEFF4));
  case MFColors::battleshipGrey:
    return dyn(hex(0x727682), hex(0x989BA3));
  case MFColors::coolGrey:
    return dyn(hex(0xADAFB6), hex(0x78787D));
  case MFColors::paleGrey:
    return dyn(hex(0xDDDFE5), Color::systemGray5());
  case MFColors::silver:
    return dyn(hex(0xF6F7FA), Color::systemGray5());
  case MFColors::cardShadow:
    return dyn(hex(0x000000, 0.05), hex(0x000000, 0.36));
  case MFColors::white:
    return dyn(Color::white(), hex(0x1C1C1E));
  case MFColors::clear:
    return fixed(Color::clear());
  case MFColors::lightKhaki:
    return dyn(hex(0xF8F6DB), hex(0x87773E));
  case MFColors::greyishBrown:
    return dyn(hex(0x494949), hex(0xE3E3E8));
  case MFColors::layerDefaultColor:
    return fixed(hex(0xE6E7E9));
  case MFColors::iceBlue:
    return dyn(hex(0xEAFBFF), hex(0x282F31));
  case MFColors::foreverWhite:
    return dyn(Color::white(), hex(0xEFEFF4));
  case MFColors::foreverBlack:
    return fixed(Color::black());
  case MFColors::darkSlateGradientColor:
    return dyn(hex(0x27306A), hex(0x3A4693));
  case MFColors::foreverIceBlue:
    return fixed(hex(0xEAFBFF));
  case MFColors::separatorColor:
    return dyn(hex(0x000000, 0.17), Color(0.999996, 1, 1));
  case MFColors::lightCyan:
    return fixed(hex(0xA2ECFF));
  case MFColors::systemBackground:
    return systemColor(Color::systemBackground(), Color::white());
  }
  return fixed(Color::clear());
}

Entry entry(EQColors c) {
  switch (c) {
  case EQColors::backgroundColor:
    return dynWithOlder(hex(0xEDEFF4), hex(0x000000), Color::groupTableViewBackground());
  case EQColors::cardShadow:
    return dyn(hex(0x000000, 0.05), hex(0x000000, 0.36));
  case EQColors::clear:
    return fixed(Color::clear());
  case EQColors::darkLabel:
    return dyn(hex(0x727682), hex(0xE3E8F8));
  case EQColors::foreverBlack:
    return fixed(Color::black());
  case EQColors::foreverGreyishBrown:
    return fixed(hex(0x494949));
  case EQColors::foreverWhite:
    return dyn(Color::white(), hex(0xEFEFF4));
  case EQColors::greyBox:
    return dyn(hex(0xF6F7FA), hex(0x29292B));
  case EQColors::greyishBrown:
    return dyn(hex(0x494949), hex(0xE3E3E8));
  case EQColors::labels:
    return dyn(hex(0xADAFB6), hex(0x898989));
  case EQColors::layerDefaultColor:
    return fixed(hex(0xE6E7E9));
  case EQColors::lines:
  case EQColors::newLines:
    return dyn(hex(0xEEEEF0), hex(0x313133));
  case EQColors::mainBlue:
    return dyn(hex(0x00C1F2), hex(0x0AABD4));
  case EQColors::darkishBlue:
    return dyn(hex(0x004393), hex(0x004393));
  case EQColors::mainIndigo:
    return dyn(hex(0x004393), hex(0x166ED9));
  case EQColors::profitGreen:
    return dyn(hex(0x59AA00), hex(0x619C20));
  case EQColors::sellRed:
    return dyn(hex(0xD23D50), hex(0xD03044));
  case EQColors::softBlue:
    return dyn(hex(0x6A97D7), hex(0x4C83D1));
  case EQColors::squash:
    return dyn(hex(0xEE9C16), hex(0xD78B0D));
  case EQColors::successGreen:
    return dyn(hex(0x22C079), hex(0x009B41));
  case EQColors::systemBackground:
    return systemColor(Color::systemBackground(), hex(0xFFFFFF));
  case EQColors::white:
    return dyn(Color::white(), hex(0x1C1C1E));
  case EQColors::marigold:
    return fixed(hex(0xFFC200));
  case EQColors::beige:
    return dyn(Color(1.0, 0.988904, 0.895525), Color(0xBD / 255.0, 0xA1 / 255.0, 0.308826, 0.2));
  case EQColors::subtleIndigo:
    return dyn(hex(0x6A97D7, 0.1), hex(0x29292B));
  case EQColors::darkTwo:
    return dyn(hex(0x141B2F), Color::white());
  case EQColors::foreverMainIndigo:
    return fixed(hex(0x004393));
  case EQColors::darkSlateblue:
    return dyn(hex(0x203468), Color::white());
  case EQColors::successGreenAlphaTen:
    return dyn(hex(0x22C0A3, 0.0662782), hex(0x29292B));
  case EQColors::mainBlueAlphaSeven:
    return dyn(hex(0x00C1F2, 0.05), hex(0x29292B));
  case EQColors::mango:
    return dyn(hex(0xEE9C16), hex(0xD88F17));
  case EQColors::fadedGreyishBrown:
    return dyn(hex(0x494949, 0.6), hex(0xE3E3E8, 0.6));
  case EQColors::fadedSoftBlue:
    return dyn(hex(0x6A97D7, 0.18), hex(0x4C83D1, 0.18));
  case EQColors::panViewBackgroundColor:
    return fixed(hex(0x6BCA00, 0.05));
  case EQColors::panViewBorderColor:
    return fixed(hex(0x346200, 0.1));
  }
  return fixed(Color::clear());
}

Color resolve(const Entry& e) {
  const bool dynamicColours = ui::Device::systemVersionAtLeast(13);
  switch (e.kind) {
  case Entry::Kind::fixed:
    return e.light;
  case Entry::Kind::system:
    return dynamicColours ? e.light : e.beforeDynamic;
  case Entry::Kind::dynamic:
    if (!dynamicColours) {
      return e.beforeDynamic;
    }
    // A dark value may itself be a system colour that follows the appearance: it resolves for the same traits.
    return Color::dynamic([light = e.light, dark = e.dark](const ui::TraitCollection& traits) {
      return traits.userInterfaceStyle == ui::UserInterfaceStyle::dark ? dark.resolvedColor(traits)
                                                                       : light.resolvedColor(traits);
    });
  }
  return e.light;
}

} // namespace

ui::Color color(MFColors c) {
  return resolve(entry(c));
}

ui::Color color(EQColors c) {
  return resolve(entry(c));
}

ui::Color Colors::uiColor() const {
  return std::visit([](auto c) { return color(c); }, value_);
}

namespace risk_meter_color {
const ui::Color& riskTypeLow() {
  static const ui::Color c = hex(0x83C605);
  return c;
}
const ui::Color& riskTypeModerateLow() {
  static const ui::Color c = hex(0xBCD103);
  return c;
}
const ui::Color& riskTypeModerate() {
  static const ui::Color c(0xEC / 255.0, 0.69, 0x04 / 255.0);
  return c;
}
const ui::Color& riskTypeModerateHigh() {
  static const ui::Color c(0xEC / 255.0, 0.56, 0x3D / 255.0);
  return c;
}
const ui::Color& riskTypeHigh() {
  static const ui::Color c = hex(0xD44C4C);
  return c;
}
const ui::Color& riskTypeVeryHigh() {
  static const ui::Color c = hex(0xC02E2E);
  return c;
}
} // namespace risk_meter_color

} // namespace dazizo
