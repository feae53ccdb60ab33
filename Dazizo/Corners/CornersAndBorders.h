// Rounded corners and borders of views: the layer's radius, width and colour as view properties, rounding all
// or chosen corners, and the bordered squircle of image views and cards.
#pragma once

#include "Dazizo/Corners/ZMRectCorners.h"
#include "platform/ui/View.h"

#include <optional>
#include <vector>

namespace dazizo::view_ext {

ui::Float cornerRadii(const ui::View& view);
/// Sets the layer's corner radius; clipping stays as it is.
void setCornerRadii(ui::View& view, ui::Float radius);
ui::Float borderWidth(const ui::View& view);
void setBorderWidth(ui::View& view, ui::Float width);
/// The colour on the layer now (resolved, so fixed), or none when the layer has no border colour.
std::optional<ui::Color> borderColor(const ui::View& view);
/// Puts the colour, resolved for the view's appearance, on the layer (none removes it), and sets it again
/// whenever the appearance switches between light and dark (from system version 13 on). Setting it again updates
/// the view's one border-colour helper instead of adding another.
void setBorderColor(ui::View& view, std::optional<ui::Color> color);

/// Rounds all four corners; does not clip.
void roundCorners(ui::View& view, ui::Float radius);
/// Rounds only the listed corners (an empty list rounds none); does not clip. The layer rounds them itself, so
/// the rounding follows later size changes.
void roundCorners(ui::View& view, const std::vector<ZMRectCorners>& corners, ui::Float radius);
/// Radius, border width and the border colour (following the appearance), then clipping to the bounds. The
/// default colour is the kit's pale grey.
void makeBorderedSquircle(ui::View& view, ui::Float radius = 5, ui::Float borderWidth = 1,
                          std::optional<ui::Color> borderColor = std::nullopt);

} // namespace dazizo::view_ext
