// The kit's layer animations: width and corner changes, spins, nudges, shakes and stroke drawing, each with the
// key, timing and completion its callers rely on.
#pragma once

#include "platform/ui/Animation.h"
#include "platform/ui/Layer.h"

#include <functional>
#include <memory>
#include <optional>

namespace dazizo::layer_ext {

using Completion = std::function<void()>;

/// Leaves the superlayer and drops every animation.
void reset(ui::Layer& layer);
/// Width from its current value to `width` (the bounds height when none) in 0.3 s, ease-in-ease-out, key
/// "widthAnimation"; the model width changes at once. `completion` runs when the animation ends.
void animateWidthTo(ui::Layer& layer, std::optional<ui::Float> width, Completion completion);
/// The corner-radius animation from the current radius to `radius` in 0.05 s, ease-in; not added to the layer.
std::shared_ptr<ui::BasicAnimation> getCornerRadiusAnimationLayer(const ui::Layer& layer, ui::Float radius);
/// Corner radius animated to `radius` (half the bounds height when none) in 0.05 s, ease-in; the model radius is
/// not changed.
void chamferEdgesTo(ui::Layer& layer, std::optional<ui::Float> radius = std::nullopt);
/// A full turn every 0.7 s, linear, without end (key "spinIndefinitelyAnimation"); anchor in the middle.
void spinIndefinitely(ui::Layer& layer);
/// A quarter turn in `duration`, ease-out, kept at its end; inside any transaction the caller has open.
void spinFor(ui::Layer& layer, double duration);
/// A horizontal nudge through 0, 10, 0, 8, 0 points in 0.8 s, ease-out.
void nudgeRight(ui::Layer& layer);
/// 10 points either side of its place, 0.1 s each way and back, twice (0.4 s), linear (key "shakeAnimation").
void shake(ui::Layer& layer, Completion completion);
/// Stroke end drawn from 0 to 1 in `animationDuration`, ease-in (key "strokeEndAnimation"); the model stroke end
/// is not changed. `completion` runs when the animation ends.
void addStrokeEndAnimation(ui::Layer& layer, double animationDuration, Completion completion);
/// Stroke end from `from` to `to` in the default 0.25 s, ease-in-ease-out (key "animateStrokeEnd"); the model
/// stroke end becomes `to`.
void animateStrokeEnd(ui::ShapeLayer& layer, ui::Float from, ui::Float to, Completion completion);
/// A shadow in a design tool's terms: colour, alpha, offset (x, y), radius blur ÷ 2, and a path of the bounds
/// grown by `spread` (none for a spread of 0, so the shadow follows the content).
void applyZeplinShadow(ui::Layer& layer, const ui::Color& color, float alpha, ui::Float x, ui::Float y, ui::Float blur,
                       ui::Float spread);
/// Stroke end from its current value to 1 in the default 0.25 s, ease-in-ease-out (key "animateStrokeEnd"); the
/// model stroke end becomes 1.
void animateStrokeEnd(ui::ShapeLayer& layer, Completion completion);

} // namespace dazizo::layer_ext
