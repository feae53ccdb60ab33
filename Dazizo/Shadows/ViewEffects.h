// Shadows, gradients, masks, shimmer, blur, snapshots and fades of views. Frames and paths come from the bounds
// at the time of the call: views apply them again after layout.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {
class GraphicsContext;
}

namespace dazizo::view_ext {

/// The name by which `applyGradient` finds its earlier gradient layer.
inline constexpr std::string_view kGradientLayerName = "com.uzo31.doravorova.Dazizo.UIViewExtensions.GradientLayer";

/// A shadow of the colour offset 5 down, with a path 2 points in from each side; no clipping; opacity 1 (faded
/// in from its current value over 0.5 s when animated).
void addShadow(ui::View& view, const ui::Color& color, bool withAnimation);
/// Only the shadow colour, to the card shadow; opacity, offset, radius and path stay.
void applyShadow(ui::View& view);

/// A gradient over the bounds at the bottom of the layer, replacing the one an earlier call put there (when it
/// is still the bottom sublayer).
void applyGradient(ui::View& view, const std::vector<ui::Color>& colors, ui::Point startPoint, ui::Point endPoint,
                   ui::Float radius);
/// The kit's dark slate to sky blue, resolved now.
std::vector<ui::Color> defaultGradientColors();
/// A gradient band `width` wide (the window's width by default) on top of the other layers; the default colours
/// when none are given. Earlier bands stay.
void addAndAnimateGradientLayer(ui::View& view, ui::Point startPoint = {0, 1}, ui::Point endPoint = {1, 0},
                                ui::Float cornerRadius = 0, std::optional<ui::Float> width = std::nullopt,
                                const std::vector<ui::Color>& colors = {},
                                const std::optional<std::vector<ui::Float>>& locations = std::nullopt);
/// Hard-edged bands top to bottom, colour i over percentage i; the last runs to the bottom. No colours: nothing.
void addColors(ui::View& view, const std::vector<Colors>& colors, const std::vector<double>& withPercentage);

/// A triangle standing on its base with the apex at the top centre, of the size's width and height: filled into
/// `context` when drawing (none: nothing is painted), and the layer's mask.
void drawTriangleViewWithFrame(ui::View& view, const ui::Rect& sizeValue, const ui::Color& color,
                               ui::GraphicsContext* context);
/// A white speech bubble with its pointer at the bottom centre and a light grey shadow, replacing the first shape
/// layer an earlier call added.
void addTriangleWithCornerRadius(ui::View& view, ui::Float triangleWidth, ui::Float triangleHeight, ui::Float radius);
/// Masks the view to a body from `topPadding` down with a pointer 30 wide and `topPadding` high at the top centre.
void applyCalloutMaskWithTopPadding(ui::View& view, ui::Float topPadding);

/// A faint band crossing the view (1.4 s per pass; `repeatCount` passes when repeating), then the mask is removed.
void applyShimmerEffect(ui::View& view, bool isRepeatRequired, int repeatCount);
/// A clear background over a blur pinned behind every other subview.
void blurView(ui::View& view);
/// Every effect view in the tree (not inside another) becomes an extra-light blur.
void blurAlertView(ui::View& view);
/// The view's layer drawn at its bounds' size.
ui::Image asImage(ui::View& view);
ui::Image takeSnapshot(ui::View& view);
/// Alpha to 1 over 0.5 s from whatever it is; the animation holds the view weakly.
void appearWithFade(const std::shared_ptr<ui::View>& view);

} // namespace dazizo::view_ext
