// Small graphics helpers: an initials avatar in an image view, images of one colour or a coloured border,
// rectangles grown by insets, and a light haptic tap on tap gestures.
#pragma once

#include "Dazizo/Theme/Font.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <optional>
#include <string_view>

namespace dazizo::image_view_ext {

/// The initials of `name` (first letters of its first and last words, as written) in battleship grey and `font`,
/// centred on a transparent image of `size` (the view's bounds when `size` is 0 × 0), over the background
/// colour. An empty name changes nothing; a drawing size without area sets only the background.
void setInitials(ui::ImageView& imageView, std::string_view name, const ui::Color& withBgColor, ui::Size size,
                 const Font& font);

} // namespace dazizo::image_view_ext

namespace dazizo::rect_ext {

/// An image of the rectangle's size at scale 1 filled with the colour; an empty image for a rectangle without area.
ui::Image getColoredImage(const ui::Rect& rect, const ui::Color& foregroundColor);
/// The same, with a band 30 points wide along every edge in the colour instead of a fill.
ui::Image getImageWithColoredBorder(const ui::Rect& rect, const ui::Color& borderColor);
/// The rectangle (standardised) grown by the insets; unchanged without insets.
ui::Rect outset(const ui::Rect& rect, const std::optional<ui::EdgeInsets>& insets);

} // namespace dazizo::rect_ext

namespace dazizo::tap_ext {

/// Each time the tap fires, a light haptic impact plays too; calling it again adds nothing.
void addHaptic(ui::TapGestureRecognizer& recognizer);

} // namespace dazizo::tap_ext
