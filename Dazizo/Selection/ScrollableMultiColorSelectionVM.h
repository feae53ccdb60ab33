// The view model of the multi-colour choice strip: the choices and the selected index, stepped by the arrows with
// wrap-around or set by a tap.
#pragma once

#include "Dazizo/Selection/ScrollableMultiColorSelectionView.h"

#include <memory>
#include <vector>

namespace dazizo {

class ScrollableMultiColorSelectionVM {
public:
  using Input = ScrollableMultiColorSelectionView::Input;
  using Output = ScrollableMultiColorSelectionView::Output;

  /// Shared by every copy of the view model, so the selection carries across copies and transforms.
  class Model {
  public:
    /// `preSelectedIndex` must lie within a non-empty `items`.
    Model(std::vector<MultiColorItem> items, int preSelectedIndex)
        : items_(std::move(items)), selectedIndex(preSelectedIndex) {}
    const std::vector<MultiColorItem>& items() const { return items_; }

  private:
    std::vector<MultiColorItem> items_;

  public:
    int selectedIndex;
  };

  explicit ScrollableMultiColorSelectionVM(std::shared_ptr<Model> model) : model_(std::move(model)) {}

  /// The choices once; then the index read now, followed by each arrow step or tapped index that differs from the
  /// one before it, stored as the selection as it passes.
  Output transform(const Input& input) const;

private:
  std::shared_ptr<Model> model_;
};

} // namespace dazizo
