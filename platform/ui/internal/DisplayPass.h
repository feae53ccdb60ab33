// The display pass: views and layers marked with setNeedsDisplay draw on the next main-run-loop turn, so what
// their drawing sets up happens without rendering (headless too). Included only by .cpp files of this module.
#pragma once

#include <functional>

namespace ui {
class GraphicsContext;
class Layer;
class View;
} // namespace ui

namespace ui::internal {

/// Queues the view's `displayIfNeeded` for the next pass (views that no shared pointer owns are skipped).
void scheduleDisplay(View& view);
/// Queues the layer's `displayIfNeeded` for the next pass.
void scheduleDisplay(Layer& layer);
/// Runs `draw` on a scratch context that records and keeps nothing.
void drawDetached(const std::function<void(GraphicsContext&)>& draw);

} // namespace ui::internal
