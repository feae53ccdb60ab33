#include "Dazizo/Theme/Colors.h"

#include "platform/ui/TraitCollection.h"

namespace dazizo {

namespace {
struct Pair {
  ui::Color light;
  ui::Color dark;
};

Pair pairOf(EQColors color) {
  switch (color) {
  case EQColors::labels:
    return {ui::Color::rgb255(0xAD, 0xAF, 0xB6), ui::Color::rgb255(0x89, 0x89, 0x89)};
  case EQColors::mainIndigo:
    return {ui::Color::rgb255(0x00, 0x43, 0x93), ui::Color::rgb255(0x16, 0x6E, 0xD9)};
  case EQColors::profitGreen:
    return {ui::Color::rgb255(0x59, 0xAA, 0x00), ui::Color::rgb255(0x61, 0x9C, 0x20)};
  case EQColors::sellRed:
    return {ui::Color::rgb255(0xD2, 0x3D, 0x50), ui::Color::rgb255(0xD0, 0x30, 0x44)};
  case EQColors::white:
    return {ui::Color::white(), ui::Color::rgb255(0x1C, 0x1C, 0x1E)};
  }
  return {};
}
} // namespace

ui::Color color(EQColors color) {
  const Pair pair = pairOf(color);
  return ui::Color::dynamic([pair](const ui::TraitCollection& traits) {
    return traits.userInterfaceStyle == ui::UserInterfaceStyle::dark ? pair.dark : pair.light;
  });
}

ui::Color Colors::uiColor() const {
  if (const auto* eq = std::get_if<EQColors>(&value_)) {
    return color(*eq);
  }
  return ui::Color();
}

} // namespace dazizo
