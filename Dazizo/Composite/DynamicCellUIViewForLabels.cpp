#include "Dazizo/Composite/DynamicCellUIViewForLabels.h"

#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/ui/BezierPath.h"

namespace dazizo {

DynamicCellUIViewForLabels::DynamicCellUIViewForLabels(StyledCreation creation)
    : ZMView(creation, UIViewStyle(Colors::eq(EQColors::white))), stackView_(std::make_shared<BaseStackView>()),
      placeHolderView_(makeStyled<ZMView>(UIViewStyle(Colors::eq(EQColors::white)))),
      headerLabel_(makeStyled<PaddingLabel>(LabelStyle(Font::eq(EQFont::muliSemiBold, ZMFontSizes::fontSize12),
                                                       Colors::eq(EQColors::greyishBrown)))) {}

void DynamicCellUIViewForLabels::commonInit() {
  ZMView::commonInit();
  setBackgroundColor(Colors::eq(EQColors::clear).uiColor());
  stackView_->setAxis(ui::LayoutAxis::vertical);
  stackView_->setAlignment(ui::StackView::Alignment::fill);
  stackView_->setDistribution(ui::StackView::Distribution::fill);
  stackView_->setSpacing(3);
  placeHolderView_->layer()->cornerRadius = 4;
  placeHolderView_->setClipsToBounds(true);
  headerLabel_->setPadding(7, 10, 7, 0);
  addSubview(placeHolderView_);
  placeHolderView_->addSubview(stackView_);
  view_ext::pinEdges(*placeHolderView_, *this);
  view_ext::pinEdges(*stackView_, *placeHolderView_);
}

CellDifferentiator DynamicCellUIViewForLabels::separatorOfRow(CellDifferentiator style, std::size_t index,
                                                             std::size_t count) {
  switch (style) {
  case CellDifferentiator::line:
    return index + 1 == count ? CellDifferentiator::none : CellDifferentiator::line;
  case CellDifferentiator::background:
    return index % 2 == 0 ? CellDifferentiator::background : CellDifferentiator::none;
  case CellDifferentiator::none:
    break;
  }
  return CellDifferentiator::none;
}

void DynamicCellUIViewForLabels::setValues(
    const std::vector<std::shared_ptr<const LabelsAlignedToExtremeEndsPresentable>>& cells,
    const LabelsToTheExtremeEndsStyleable& style, const std::optional<std::string>& headerString,
    const std::optional<ui::Image>& image) {
  view_ext::removeSubviews(*stackView_);
  headerLabel_->setText(headerString.value_or(""));
  if (headerString) {
    stackView_->addArrangedSubview(headerLabel_);
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& cell = *cells[i];
    const LabelsToTheExtremeEndsStyle rowStyle(style.leftLabelStyle(), style.rightLabelStyle(), Alignment::both,
                                               separatorOfRow(style.seperationStyle(), i, cells.size()),
                                               style.insets());
    const std::optional<ui::Image> rowImage = i == 0 && image ? image : cell.rightImage();
    labelView_ = makeStyled<LabelsAlignedToExtremeEnds>(rowStyle, rowImage, cell.onTapOfCell());
    labelView_->setValues(cell);
    stackView_->addArrangedSubview(labelView_);
  }
}

void DynamicCellUIViewForLabels::layoutSubviews() {
  ZMView::layoutSubviews();
  layer()->shadowColor = Colors::eq(EQColors::greyBox).uiColor();
  layer()->shadowOpacity = 0.2;
  layer()->shadowOffset = {0, 0};
  layer()->shadowRadius = 5;
  layer()->shadowPath = ui::BezierPath::rect(bounds());
}

} // namespace dazizo
