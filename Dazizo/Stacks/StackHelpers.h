// Filling and arranging stack views: views in order, one view with its constraints, insertion beside an arranged
// view, the axis in one call, emptying, and a two-column layout of four labels.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <vector>

namespace dazizo::stack_ext {

using Alignment = ui::StackView::Alignment;
using Distribution = ui::StackView::Distribution;

/// Appends each view to the arranged subviews, in order, after those already there.
void addArrangedSubviewsInOrder(ui::StackView& stack, const std::vector<std::shared_ptr<ui::View>>& views);

/// Appends the view to the arranged subviews, then calls the closure with it.
template <class F>
void addArrangedSubviewWithConstraints(ui::StackView& stack, const std::shared_ptr<ui::View>& subview,
                                       F&& constraintClosure) {
  stack.addArrangedSubview(subview);
  std::forward<F>(constraintClosure)(subview);
}

/// Inserts the view right after (below) or before (above) the arranged view; nothing when it is not arranged.
void insertArrangedSubviewBelow(ui::StackView& stack, const std::shared_ptr<ui::View>& view,
                                const ui::View* belowArrangedSubview);
void insertArrangedSubviewAbove(ui::StackView& stack, const std::shared_ptr<ui::View>& view,
                                const ui::View* aboveArrangedSubview);

/// The axis, then the alignment and distribution; returns the same stack.
ui::StackView& makeVertical(ui::StackView& stack, Alignment alignment = Alignment::fill,
                            Distribution distribution = Distribution::fill);
ui::StackView& makeHorizontal(ui::StackView& stack, Alignment alignment = Alignment::fill,
                              Distribution distribution = Distribution::fill);

/// Removes every subview (arranged or not), which also empties the arrangement.
void emptyStackView(ui::StackView& stack);

/// A horizontal row of two equally wide columns (spacing 15), each a title above its message (spacing 5). The
/// labels are added as they are.
std::shared_ptr<ui::StackView> getTwoColumnLayoutStackWithLabels(const std::shared_ptr<ui::Label>& title1,
                                                                 const std::shared_ptr<ui::Label>& message1,
                                                                 const std::shared_ptr<ui::Label>& title2,
                                                                 const std::shared_ptr<ui::Label>& message2);

} // namespace dazizo::stack_ext
