#include "tools/kit-gallery/Gallery.h"
#include "tools/kit-gallery/screens/Screens.h"

namespace gallery {

void addAllScreens(Registry& registry) {
  registry.add("Labels", makeLabelsScreen);
  registry.add("Buttons", makeButtonsScreen);
  registry.add("Text field", makeTextFieldScreen);
  registry.add("Kit colours", makeKitColorsScreen);
  registry.add("Kit fonts", makeKitFontsScreen);
  registry.add("Kit formatting", makeKitFormattingScreen);
  registry.add("Kit images", makeKitAssetsScreen);
  registry.add("Kit labels", makeKitLabelsScreen);
  registry.add("Kit submit button", makeKitSubmitButtonScreen);
  registry.add("Kit buttons", makeKitButtonsScreen);
  registry.add("Kit indicators and progress", makeKitIndicatorsScreen);
  registry.add("Kit cards and corners", makeKitCardsScreen);
  registry.add("Kit lines and tickets", makeKitLinesScreen);
  registry.add("Kit shimmer and gradients", makeKitShimmerScreen);
  registry.add("Kit stacks and scrolling", makeKitStacksScreen);
  registry.add("Kit styled buttons", makeKitStyledButtonsScreen);
  registry.add("Kit read more, counting", makeKitReadMoreCountingScreen);
  registry.add("Kit spinner, progress bar", makeKitSpinnerProgressScreen);
  registry.add("Kit signature", makeKitSignatureScreen);
  registry.add("Kit error view", makeKitErrorViewScreen);
  registry.add("Kit terms and disclaimer", makeKitTermsScreen);
  registry.add("Kit percentage bars", makeKitPercentageScreen);
  registry.add("Kit message cards", makeKitMessageCardsScreen);
  registry.add("Kit stock rows and performance", makeKitStockRowsScreen);
  registry.add("Kit returns calculator", makeKitReturnsCalculatorScreen);
  registry.add("Kit selection controls", makeKitSelectionScreen);
  registry.add("Kit composite views", makeKitCompositeScreen);
  registry.add("Kit remote images", makeKitRemoteImagesScreen);
  registry.add("Kit video", makeKitVideoScreen);
  registry.add("Kit rows and headers", makeKitCompositeRowsScreen);
  registry.add("Kit picture views", makeKitPictureViewsScreen);
  registry.add("Kit described rows and lists", makeKitDescribedListsScreen);
}

} // namespace gallery
