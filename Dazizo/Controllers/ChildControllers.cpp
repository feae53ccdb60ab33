#include "Dazizo/Controllers/ChildControllers.h"

#include "Dazizo/Layout/ViewHelpers.h"

namespace dazizo::controller_ext {

void addChildVc(ui::ViewController& parent, ui::View& toView, const std::shared_ptr<ui::ViewController>& child) {
  parent.addChild(child);
  view_ext::addSubviewWithConstraints(
      toView, child->view(), [&toView](const std::shared_ptr<ui::View>& view) { view_ext::pinEdges(*view, toView); });
  child->didMove(&parent);
}

void addChildVC(ui::ViewController& parent, const std::shared_ptr<ui::ViewController>& child) {
  if (!child) {
    return;
  }
  parent.addChild(child);
  child->didMove(&parent);
}

void removeChildVc(ui::ViewController& child) {
  if (child.isViewLoaded()) {
    child.view()->removeFromSuperview();
  }
  child.willMove(nullptr);
  child.removeFromParent();
}

} // namespace dazizo::controller_ext
