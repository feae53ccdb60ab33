#include "platform/ui/internal/DisplayPass.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/View.h"

#include <cairo.h>
#include <memory>
#include <vector>

namespace ui::internal {

namespace {

struct Pending {
  std::vector<std::weak_ptr<LayoutItem>> views;
  std::vector<std::weak_ptr<Layer>> layers;
  bool scheduled = false;
};

Pending& pending() {
  static Pending queue;
  return queue;
}

void runPass() {
  Pending& queue = pending();
  const auto views = std::move(queue.views);
  const auto layers = std::move(queue.layers);
  queue.views.clear();
  queue.layers.clear();
  queue.scheduled = false;
  for (const auto& weak : views) {
    if (const auto item = weak.lock()) {
      static_cast<View*>(item->layoutOwnerView())->displayIfNeeded();
    }
  }
  for (const auto& weak : layers) {
    if (const auto layer = weak.lock()) {
      layer->displayIfNeeded();
    }
  }
}

void schedulePass() {
  if (!pending().scheduled) {
    pending().scheduled = true;
    foundation::RunLoop::main().perform(runPass);
  }
}

} // namespace

void scheduleDisplay(View& view) {
  auto weak = view.weak_from_this();
  if (weak.expired()) {
    return;
  }
  pending().views.push_back(std::move(weak));
  schedulePass();
}

void scheduleDisplay(Layer& layer) {
  auto weak = layer.weak_from_this();
  if (weak.expired()) {
    return;
  }
  pending().layers.push_back(std::move(weak));
  schedulePass();
}

void drawDetached(const std::function<void(GraphicsContext&)>& draw) {
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(surface);
  GraphicsContext context(cr);
  draw(context);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

} // namespace ui::internal
