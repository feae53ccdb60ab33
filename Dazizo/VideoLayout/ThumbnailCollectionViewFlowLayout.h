// The layout of the thumbnail strip under a video: fixed insets and spacing, and items sized from the strip's
// width and item count (two fill the width; from three on the width shows two and part of the third), each
// thumbnail 1.8 times as wide as high.
#pragma once

#include "platform/ui/CollectionView.h"

namespace dazizo {

class ThumbnailCollectionViewFlowLayout : public ui::CollectionViewFlowLayout {
public:
  /// Insets 0, 15, 0, 15 and line spacing 10, then the item size, then the platform's flow. Nothing changes
  /// without a collection view or while its frame is the zero rectangle.
  void prepare() override;
  /// `size` when both sides are positive, else 0 by 0.
  virtual ui::Size legitSize(ui::Size size) const;
};

} // namespace dazizo
