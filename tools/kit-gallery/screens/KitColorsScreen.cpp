#include "Dazizo/Theme/Colors.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <array>

namespace gallery {

namespace {

constexpr std::array<const char*, dazizo::kMFColorsCount> kMFNames{
    "backgroundColor", "brightSkyBlue",  "darkSlateBlue",  "lightSkyBlue",
    "darkishBlue",     "kermitGreen",    "fadedRed",       "orangeRed",
    "squash",          "dark",           "battleshipGrey", "coolGrey",
    "paleGrey",        "silver",         "cardShadow",     "white",
    "clear",           "lightKhaki",     "greyishBrown",   "layerDefaultColor",
    "iceBlue",         "foreverWhite",   "foreverBlack",   "darkSlateGradientColor",
    "foreverIceBlue",  "separatorColor", "lightCyan",      "systemBackground"};
constexpr std::array<const char*, dazizo::kEQColorsCount> kEQNames{"backgroundColor",
                                                                   "cardShadow",
                                                                   "clear",
                                                                   "darkLabel",
                                                                   "foreverBlack",
                                                                   "foreverGreyishBrown",
                                                                   "foreverWhite",
                                                                   "greyBox",
                                                                   "greyishBrown",
                                                                   "labels",
                                                                   "layerDefaultColor",
                                                                   "lines",
                                                                   "mainBlue",
                                                                   "darkishBlue",
                                                                   "mainIndigo",
                                                                   "newLines",
                                                                   "profitGreen",
                                                                   "sellRed",
                                                                   "softBlue",
                                                                   "squash",
                                                                   "successGreen",
                                                                   "systemBackground",
                                                                   "white",
                                                                   "marigold",
                                                                   "beige",
                                                                   "subtleIndigo",
                                                                   "darkTwo",
                                                                   "foreverMainIndigo",
                                                                   "darkSlateblue",
                                                                   "successGreenAlphaTen",
                                                                   "mainBlueAlphaSeven",
                                                                   "mango",
                                                                   "fadedGreyishBrown",
                                                                   "fadedSoftBlue",
                                                                   "panViewBackgroundColor",
                                                                   "panViewBorderColor"};

/// The palette as rows of five swatches.
template <class Palette, std::size_t N>
void addPalette(ui::StackView& stack, const std::array<Palette, N>& cases, const std::array<const char*, N>& names) {
  for (std::size_t start = 0; start < N; start += 5) {
    std::vector<std::shared_ptr<ui::View>> swatches;
    for (std::size_t i = start; i < start + 5; ++i) {
      swatches.push_back(i < N ? kit::swatch(dazizo::color(cases[i]), names[i]) : ui::View::make<ui::View>());
    }
    stack.addArrangedSubview(kit::row(swatches, 6));
  }
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitColorsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    stack.setSpacing(6);
    stack.addArrangedSubview(kit::caption("MFColors (28)", 13));
    addPalette(stack, dazizo::allMFColors, kMFNames);
    stack.addArrangedSubview(kit::caption("EQColors (36)", 13));
    addPalette(stack, dazizo::allEQColors, kEQNames);
  });
}

} // namespace gallery
