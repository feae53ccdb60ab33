// What the calculator's cards share in their layout: white labels, rows of two halves, and pinning to edges.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/Stacks/BaseStackView.h"

#include <memory>
#include <optional>

namespace dazizo {

namespace returns_layout {
/// A white label of the calculator's cards.
std::shared_ptr<ZMLabel> label(MFFont face, ZMFontSizes size, MFColors color,
                               ui::TextAlignment alignment = ui::TextAlignment::natural);
/// A horizontal row whose two labels share the width in halves.
std::shared_ptr<BaseStackView> halvesRow(const std::shared_ptr<ui::View>& left, const std::shared_ptr<ui::View>& right);
/// `child` added to `parent` and pinned to the given edges with the insets (none for an edge left out).
void pin(ui::View& parent, const std::shared_ptr<ui::View>& child, std::optional<ui::Float> top,
         std::optional<ui::Float> leading, std::optional<ui::Float> bottom, std::optional<ui::Float> trailing);
} // namespace returns_layout

} // namespace dazizo
