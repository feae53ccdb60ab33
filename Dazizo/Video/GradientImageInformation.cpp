#include "Dazizo/Video/GradientImageInformation.h"

#include "Dazizo/Theme/Colors.h"

namespace dazizo {

GradientImagePlaceholderInformation informationModel(GradientImageInformation gradient) {
  const auto pale = Colors::mf(MFColors::paleGrey).uiColor();
  const auto cool = Colors::mf(MFColors::coolGrey).uiColor();
  switch (gradient) {
  case GradientImageInformation::amcProfile:
    return {{pale, cool}, std::nullopt, {0, 0}, {0, 1}};
  case GradientImageInformation::amcTitleBackground:
    return {{cool, pale}, std::nullopt, {0, 1}, {1, 0}};
  }
  return {};
}

} // namespace dazizo
