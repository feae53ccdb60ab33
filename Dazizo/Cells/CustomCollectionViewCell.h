// Placeholder until the kit's cells are built: the base collection cell, a button to accessibility on the kit's white.
#pragma once

#include "platform/ui/CollectionView.h"

namespace dazizo {

class CustomCollectionViewCell : public ui::CollectionViewCell {
public:
  CustomCollectionViewCell();
};

} // namespace dazizo
