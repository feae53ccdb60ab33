#include "Dazizo/VideoLayout/ThumbnailCollectionViewFlowLayout.h"

#include <cmath>

namespace dazizo {

namespace {
constexpr ui::EdgeInsets kSectionInset{0, 15, 0, 15};
constexpr ui::Float kLineSpacing = 10;
constexpr ui::Float kAspectRatio = 1.8;
} // namespace

void ThumbnailCollectionViewFlowLayout::prepare() {
  // The sizes are set before the platform's flow runs, so its attributes already use them.
  ui::CollectionView* strip = collectionView();
  if (strip && strip->frame() != ui::Rect{}) {
    sectionInset = kSectionInset;
    minimumLineSpacing = kLineSpacing;
    const int count = strip->numberOfItems(0);
    const ui::Float width = strip->frame().size.width;
    const ui::Float itemWidth = count < 3
                                    ? (width - sectionInset.left - sectionInset.right - minimumLineSpacing) / 2
                                    : (width - sectionInset.left - minimumLineSpacing) / 2.5;
    const ui::Float roundedWidth = std::floor(itemWidth);
    itemSize = legitSize({roundedWidth, roundedWidth / kAspectRatio});
  }
  ui::CollectionViewFlowLayout::prepare();
}

ui::Size ThumbnailCollectionViewFlowLayout::legitSize(ui::Size size) const {
  return size.width > 0 && size.height > 0 ? size : ui::Size{0, 0};
}

} // namespace dazizo
