#include "Dazizo/Composite/ImageLabelViewStack.h"

#include "Dazizo/Layout/ViewHelpers.h"

namespace dazizo {

ImageLabelViewStackViewModel::Output ImageLabelViewStackViewModel::transform(const Input&) const {
  return Output{rx::Driver<std::vector<ImageLabelViewModel>>::just(imageLabelViewData_->imageLabelDict())};
}

ImageLabelViewStack::ImageLabelViewStack(StyledCreation creation, const LabelStyleable& labelStyle)
    : ZMView(creation), labelStyle_(labelStyle.customFont(), labelStyle.foregroundColor(), labelStyle.backgroundColor()),
      imageLabelStackView_(std::make_shared<ui::StackView>()), backgroundView_(makeStyled<ZMView>()) {}

void ImageLabelViewStack::commonInit() {
  ZMView::commonInit();
  imageLabelStackView_->setAxis(ui::LayoutAxis::horizontal);
  imageLabelStackView_->setAlignment(ui::StackView::Alignment::fill);
  imageLabelStackView_->setDistribution(ui::StackView::Distribution::fillEqually);
  imageLabelStackView_->setSpacing(0);
  addSubview(imageLabelStackView_);
  view_ext::pinEdges(*imageLabelStackView_, *this);
}

void ImageLabelViewStack::bind(const ImageLabelViewStackViewOutputModel& output, bool shouldShowLineSeparator) {
  imageLabelStackView_->addSubview(backgroundView_);
  view_ext::pinEdges(*backgroundView_, *imageLabelStackView_);
  backgroundView_->setBackgroundColor(Colors::eq(EQColors::newLines).uiColor());
  std::weak_ptr<ImageLabelViewStack> weak = std::static_pointer_cast<ImageLabelViewStack>(shared_from_this());
  output.imageLabelDict
      .drive([weak, shouldShowLineSeparator](const std::vector<ImageLabelViewModel>& items) {
        if (auto self = weak.lock()) {
          self->buildCells(items, shouldShowLineSeparator);
        }
      })
      .disposed(disposeBag_);
}

std::shared_ptr<ImageLabelView> ImageLabelViewStack::makeItem(const ImageLabelViewModel& value,
                                                              const std::shared_ptr<ImageLabelViewDelegate>& delegate) const {
  auto item = makeStyled<ImageLabelView>(labelStyle_, delegate, Colors::eq(EQColors::newLines));
  item->key = value.key;
  item->configure(ImageLabelViewVM(
      std::make_shared<ImageLabelViewData>(value.imageLabelData->image(), value.imageLabelData->label())));
  return item;
}

std::shared_ptr<ui::View> ImageLabelViewStack::cellWithSeparator(const std::shared_ptr<ImageLabelView>& item) const {
  auto cell = std::make_shared<ui::View>(ui::Rect{});
  auto separator = makeStyled<ZMView>(UIViewStyle(Colors::eq(EQColors::labels)));
  cell->addSubview(item);
  cell->addSubview(separator);
  item->setTranslatesAutoresizingMaskIntoConstraints(false);
  separator->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      item->topAnchor().constraint(cell->topAnchor()),
      item->leadingAnchor().constraint(cell->leadingAnchor()),
      item->bottomAnchor().constraint(cell->bottomAnchor()),
      separator->widthAnchor().constraintEqualToConstant(1),
      separator->topAnchor().constraint(cell->topAnchor(), 6),
      separator->bottomAnchor().constraint(cell->bottomAnchor(), -6),
      separator->trailingAnchor().constraint(cell->trailingAnchor()),
      separator->leadingAnchor().constraint(item->trailingAnchor()),
  });
  return cell;
}

void ImageLabelViewStack::buildCells(const std::vector<ImageLabelViewModel>& items, bool shouldShowLineSeparator) {
  const auto self = std::static_pointer_cast<ImageLabelViewStack>(shared_from_this());
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto item = makeItem(items[i], self);
    if (shouldShowLineSeparator && i + 1 != items.size()) {
      imageLabelStackView_->addArrangedSubview(cellWithSeparator(item));
    } else {
      imageLabelStackView_->addArrangedSubview(item);
    }
  }
}

void ImageLabelViewStack::configure(const std::vector<ImageLabelViewModel>& imageModel,
                                    const std::shared_ptr<ImageLabelViewDelegate>& delegate) {
  view_ext::removeSubviews(*imageLabelStackView_);
  for (const auto& value : imageModel) {
    imageLabelStackView_->addArrangedSubview(makeItem(value, delegate));
  }
}

void ImageLabelViewStack::removeArrangedSubview() {
  for (const auto& subview : std::vector<std::shared_ptr<ui::View>>(imageLabelStackView_->subviews())) {
    imageLabelStackView_->removeArrangedSubview(subview.get());
    subview->removeFromSuperview();
  }
}

bool ImageLabelViewStack::isConfigured() const {
  return !imageLabelStackView_->arrangedSubviews().empty();
}

void ImageLabelViewStack::viewWithKeyClicked(const std::string& key) {
  actionButtonTapped_.onNext(key);
}

rx::Driver<std::string> ImageLabelViewStack::onTapOfActionButton() const {
  return actionButtonTapped_.asDriverOrEmpty();
}

} // namespace dazizo
