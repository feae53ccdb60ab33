// Embedding child view controllers in a container view, attaching one without its view, and detaching one.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

namespace dazizo::controller_ext {

/// Makes `child` a child of `parent`, pins its view to all four edges of `toView` (not the safe area), then tells
/// the child it moved to its parent.
void addChildVc(ui::ViewController& parent, ui::View& toView, const std::shared_ptr<ui::ViewController>& child);
/// Makes `child` a child of `parent` and tells it so; its view is not placed. Nothing for a null child.
void addChildVC(ui::ViewController& parent, const std::shared_ptr<ui::ViewController>& child);
/// Removes the child's view from its superview, tells it it is leaving, and takes it from its parent.
void removeChildVc(ui::ViewController& child);

} // namespace dazizo::controller_ext
