#include "Dazizo/Stacks/StackHelpers.h"

namespace dazizo::stack_ext {

namespace {
/// Inserts at the position of each arrangement of `reference` (positions taken before inserting), plus `after`.
void insertBeside(ui::StackView& stack, const std::shared_ptr<ui::View>& view, const ui::View* reference,
                  std::size_t after) {
  const auto arranged = stack.arrangedSubviews();
  for (std::size_t i = 0; i < arranged.size(); ++i) {
    if (arranged[i].get() == reference) {
      stack.insertArrangedSubview(view, i + after);
    }
  }
}
} // namespace

void addArrangedSubviewsInOrder(ui::StackView& stack, const std::vector<std::shared_ptr<ui::View>>& views) {
  for (const auto& view : views) {
    stack.addArrangedSubview(view);
  }
}

void insertArrangedSubviewBelow(ui::StackView& stack, const std::shared_ptr<ui::View>& view,
                                const ui::View* belowArrangedSubview) {
  insertBeside(stack, view, belowArrangedSubview, 1);
}

void insertArrangedSubviewAbove(ui::StackView& stack, const std::shared_ptr<ui::View>& view,
                                const ui::View* aboveArrangedSubview) {
  insertBeside(stack, view, aboveArrangedSubview, 0);
}

ui::StackView& makeVertical(ui::StackView& stack, Alignment alignment, Distribution distribution) {
  stack.setAxis(ui::LayoutAxis::vertical);
  stack.setAlignment(alignment);
  stack.setDistribution(distribution);
  return stack;
}

ui::StackView& makeHorizontal(ui::StackView& stack, Alignment alignment, Distribution distribution) {
  stack.setAxis(ui::LayoutAxis::horizontal);
  stack.setAlignment(alignment);
  stack.setDistribution(distribution);
  return stack;
}

void emptyStackView(ui::StackView& stack) {
  for (const auto& subview : std::vector<std::shared_ptr<ui::View>>(stack.subviews())) {
    subview->removeFromSuperview();
  }
}

std::shared_ptr<ui::StackView> getTwoColumnLayoutStackWithLabels(const std::shared_ptr<ui::Label>& title1,
                                                                 const std::shared_ptr<ui::Label>& message1,
                                                                 const std::shared_ptr<ui::Label>& title2,
                                                                 const std::shared_ptr<ui::Label>& message2) {
  auto column = [](const std::shared_ptr<ui::Label>& title, const std::shared_ptr<ui::Label>& message) {
    auto stack = ui::View::make<ui::StackView>();
    makeVertical(*stack);
    addArrangedSubviewsInOrder(*stack, {title, message});
    stack->setSpacing(5);
    return stack;
  };
  auto row = ui::View::make<ui::StackView>();
  makeHorizontal(*row).setDistribution(Distribution::fillEqually);
  addArrangedSubviewsInOrder(*row, {column(title1, message1), column(title2, message2)});
  row->setSpacing(15);
  return row;
}

} // namespace dazizo::stack_ext
