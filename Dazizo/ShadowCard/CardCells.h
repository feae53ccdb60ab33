// Table cells as cards: a rounded shadow card inside the content view with side margins, and a fade-in.
#pragma once

#include "Dazizo/ShadowCard/RoundedShadowView.h"
#include "platform/ui/TableView.h"

#include <memory>

namespace dazizo::cell_ext {

/// The tag of the card a cell's content view holds.
inline constexpr int kBackgroundMaskTag = 1000;

/// The content view's card (the first subview tagged 1000, when it is a card); otherwise a new middle-cell card,
/// tagged 1000, added frontmost and pinned with 15 points on each side, on the grouped background. Callers then
/// set its position with `updateView`.
std::shared_ptr<RoundedShadowView> backGroundMaskView(ui::TableViewCell& cell);

/// Fades the content view in from transparent over 0.9 s; the animation holds the cell weakly.
void animate(ui::TableViewCell& cell);

} // namespace dazizo::cell_ext
