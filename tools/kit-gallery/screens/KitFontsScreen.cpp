#include "Dazizo/Theme/Font.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

/// The face at 14 points as the user's text size makes it: small, the default, and the first accessibility size.
std::shared_ptr<ui::View> faceRow(const dazizo::Font& font) {
  std::vector<std::shared_ptr<ui::View>> cells;
  for (auto category :
       {ui::ContentSizeCategory::small, ui::ContentSizeCategory::large, ui::ContentSizeCategory::accessibilityMedium}) {
    auto label = ui::View::make<ui::Label>();
    label->setText("₹1,234.50");
    label->setFont(font.uiFont().scaledForContentSizeCategory(category));
    label->setTextColor(ui::Color::label());
    cells.push_back(label);
  }
  auto name = kit::caption(std::string(font.postscriptName()), 9);
  cells.insert(cells.begin(), name);
  return kit::row(cells, 4);
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitFontsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    dazizo::Font::registerFonts();
    stack.setSpacing(6);
    stack.addArrangedSubview(kit::row({kit::caption("face, 14 pt at", 9), kit::caption("small", 9),
                                       kit::caption("large (default)", 9), kit::caption("accessibility M", 9)},
                                      4));
    for (dazizo::MFFont face : dazizo::allMFFonts) {
      stack.addArrangedSubview(faceRow(dazizo::Font::mf(face, dazizo::ZMFontSizes::fontSize14)));
    }
    for (dazizo::EQFont face : {dazizo::EQFont::latoLight, dazizo::EQFont::latoRegular, dazizo::EQFont::latoBold}) {
      stack.addArrangedSubview(faceRow(dazizo::Font::eq(face, dazizo::ZMFontSizes::fontSize14)));
    }
  });
}

} // namespace gallery
