#include "Dazizo/Cards/ReturnsCalculator/ReturnsLayout.h"

#include "Dazizo/Stacks/StackHelpers.h"

namespace dazizo {

std::shared_ptr<ZMLabel> returns_layout::label(MFFont face, ZMFontSizes size, MFColors color,
                                               ui::TextAlignment alignment) {
  auto label = makeStyled<ZMLabel>(LabelStyle(Font::mf(face, size), Colors::mf(color), Colors::mf(MFColors::white)));
  label->setTextAlignment(alignment);
  return label;
}

std::shared_ptr<BaseStackView> returns_layout::halvesRow(const std::shared_ptr<ui::View>& left,
                                                         const std::shared_ptr<ui::View>& right) {
  auto row = ui::View::make<BaseStackView>();
  row->setAxis(ui::LayoutAxis::horizontal);
  row->setDistribution(ui::StackView::Distribution::fillEqually);
  stack_ext::addArrangedSubviewsInOrder(*row, {left, right});
  return row;
}

void returns_layout::pin(ui::View& parent, const std::shared_ptr<ui::View>& child, std::optional<ui::Float> top,
                         std::optional<ui::Float> leading, std::optional<ui::Float> bottom,
                         std::optional<ui::Float> trailing) {
  child->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent.addSubview(child);
  std::vector<ui::ConstraintPtr> constraints;
  if (top) {
    constraints.push_back(child->topAnchor().constraint(parent.topAnchor(), *top));
  }
  if (leading) {
    constraints.push_back(child->leadingAnchor().constraint(parent.leadingAnchor(), *leading));
  }
  if (bottom) {
    constraints.push_back(child->bottomAnchor().constraint(parent.bottomAnchor(), -*bottom));
  }
  if (trailing) {
    constraints.push_back(child->trailingAnchor().constraint(parent.trailingAnchor(), -*trailing));
  }
  ui::LayoutConstraint::activate(constraints);
}

} // namespace dazizo
