#include "Dazizo/Corners/LayerColorHelperView.h"

#include "platform/ui/Application.h"

namespace dazizo {

LayerColorHelperView::LayerColorHelperView(const ui::Rect& frame, Role role) : ui::View(frame), role_(role) {}

void LayerColorHelperView::traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) {
  ui::View::traitCollectionDidChange(previous);
  if (!ui::Device::systemVersionAtLeast(13) || !previous) {
    return;
  }
  if (traitCollection().hasDifferentColorAppearance(*previous) && traitChanged) {
    traitChanged();
  }
}

std::shared_ptr<LayerColorHelperView> LayerColorHelperView::attached(ui::View& owner, Role role) {
  for (const auto& subview : owner.subviews()) {
    auto helper = std::dynamic_pointer_cast<LayerColorHelperView>(subview);
    if (helper && helper->role() == role) {
      return helper;
    }
  }
  auto helper = ui::View::make<LayerColorHelperView>(ui::Rect{}, role);
  owner.addSubview(helper);
  return helper;
}

} // namespace dazizo
