#include "Dazizo/Selection/ScrollableMultiColorSelectionVM.h"

namespace dazizo {

namespace {

/// The index `step` places from the model's selection, wrapping at both ends; none without items.
std::optional<int> stepped(const ScrollableMultiColorSelectionVM::Model& model, int step) {
  const int n = static_cast<int>(model.items().size());
  if (n == 0) {
    return std::nullopt;
  }
  return ((n + model.selectedIndex + step) % n + n) % n;
}

} // namespace

ScrollableMultiColorSelectionVM::Output ScrollableMultiColorSelectionVM::transform(const Input& input) const {
  const auto model = model_;
  const auto previous = input.leftIndicatorSelected.compactMap([model](const rx::Unit&) { return stepped(*model, -1); });
  const auto next = input.rightIndicatorSelected.compactMap([model](const rx::Unit&) { return stepped(*model, 1); });
  const auto chosen = rx::merge(previous, next, input.itemSelected)
                          .distinctUntilChanged()
                          .do_([model](const int& index) { model->selectedIndex = index; });
  return Output{rx::Driver<std::vector<MultiColorItem>>::just(model->items()), chosen.startWith(model->selectedIndex)};
}

} // namespace dazizo
