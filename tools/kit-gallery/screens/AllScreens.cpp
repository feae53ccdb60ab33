#include "tools/kit-gallery/Gallery.h"
#include "tools/kit-gallery/screens/Screens.h"

namespace gallery {

void addAllScreens(Registry& registry) {
  registry.add("Labels", makeLabelsScreen);
  registry.add("Buttons", makeButtonsScreen);
  registry.add("Text field", makeTextFieldScreen);
}

} // namespace gallery
