// The gallery's screens, one function each (registered in AllScreens.cpp).
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

namespace gallery {

std::shared_ptr<ui::ViewController> makeLabelsScreen();
std::shared_ptr<ui::ViewController> makeButtonsScreen();
std::shared_ptr<ui::ViewController> makeTextFieldScreen();
// The UI kit's own components.
std::shared_ptr<ui::ViewController> makeKitColorsScreen();
std::shared_ptr<ui::ViewController> makeKitFontsScreen();
std::shared_ptr<ui::ViewController> makeKitFormattingScreen();
std::shared_ptr<ui::ViewController> makeKitAssetsScreen();
std::shared_ptr<ui::ViewController> makeKitLabelsScreen();
std::shared_ptr<ui::ViewController> makeKitSubmitButtonScreen();
std::shared_ptr<ui::ViewController> makeKitButtonsScreen();
std::shared_ptr<ui::ViewController> makeKitIndicatorsScreen();
std::shared_ptr<ui::ViewController> makeKitVideoScreen();
std::shared_ptr<ui::ViewController> makeKitCardsScreen();
std::shared_ptr<ui::ViewController> makeKitLinesScreen();
std::shared_ptr<ui::ViewController> makeKitShimmerScreen();
std::shared_ptr<ui::ViewController> makeKitStacksScreen();
std::shared_ptr<ui::ViewController> makeKitStyledButtonsScreen();
std::shared_ptr<ui::ViewController> makeKitReadMoreCountingScreen();
std::shared_ptr<ui::ViewController> makeKitSpinnerProgressScreen();
std::shared_ptr<ui::ViewController> makeKitSignatureScreen();
// The kit's cards.
std::shared_ptr<ui::ViewController> makeKitErrorViewScreen();
std::shared_ptr<ui::ViewController> makeKitTermsScreen();
std::shared_ptr<ui::ViewController> makeKitPercentageScreen();
std::shared_ptr<ui::ViewController> makeKitMessageCardsScreen();
std::shared_ptr<ui::ViewController> makeKitStockRowsScreen();
std::shared_ptr<ui::ViewController> makeKitReturnsCalculatorScreen();
std::shared_ptr<ui::ViewController> makeKitSelectionScreen();
std::shared_ptr<ui::ViewController> makeKitCompositeScreen();
std::shared_ptr<ui::ViewController> makeKitRemoteImagesScreen();
std::shared_ptr<ui::ViewController> makeKitCompositeRowsScreen();
std::shared_ptr<ui::ViewController> makeKitPictureViewsScreen();
std::shared_ptr<ui::ViewController> makeKitDescribedListsScreen();

} // namespace gallery
