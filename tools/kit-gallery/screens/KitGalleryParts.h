// Small building blocks of the kit's gallery screens: captions, rows of views and colour swatches.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <string>
#include <vector>

namespace gallery::kit {

/// A small secondary caption.
std::shared_ptr<ui::Label> caption(const std::string& text, ui::Float size = 11);
/// Views side by side, equally wide, with a small gap.
std::shared_ptr<ui::StackView> row(const std::vector<std::shared_ptr<ui::View>>& views, ui::Float spacing = 8);
/// A swatch of `color` over its name.
std::shared_ptr<ui::View> swatch(const ui::Color& color, const std::string& name);

} // namespace gallery::kit
