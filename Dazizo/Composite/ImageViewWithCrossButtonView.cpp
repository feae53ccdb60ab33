#include "Dazizo/Composite/ImageViewWithCrossButtonView.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ImageViewWithCrossButtonViewModel::Output ImageViewWithCrossButtonViewModel::transform(const Input&) const {
  return Output{rx::Driver<ui::Image>::just(imageViewWithCrossButtonViewPresentable_->image()),
                rx::Driver<ui::Image>::just(imageViewWithCrossButtonViewPresentable_->buttonImage())};
}

ImageViewWithCrossButtonView::ImageViewWithCrossButtonView(StyledCreation creation)
    : ZMView(creation), imageView_(ZMImageView::make()),
      crossButton_(std::make_shared<ui::Button>(ui::ButtonType::custom)) {}

void ImageViewWithCrossButtonView::commonInit() {
  ZMView::commonInit();
  imageView_->contentMode = ui::ContentMode::scaleAspectFit;
  crossButton_->contentMode = ui::ContentMode::scaleAspectFit;
  crossButton_->setBackgroundColor(Colors::eq(EQColors::clear).uiColor());
  crossButton_->setImage(kit_image::closeButton(), ui::ControlState::normal);
  addSubview(imageView_);
  addSubview(crossButton_);
  imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  crossButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      imageView_->widthAnchor().constraint(imageView_->heightAnchor(), 2),
      crossButton_->widthAnchor().constraintEqualToConstant(22),
      crossButton_->heightAnchor().constraintEqualToConstant(22),
      imageView_->topAnchor().constraint(topAnchor(), 7),
      imageView_->trailingAnchor().constraint(trailingAnchor(), -7),
      imageView_->leadingAnchor().constraint(leadingAnchor()),
      imageView_->bottomAnchor().constraint(bottomAnchor()),
      crossButton_->trailingAnchor().constraint(trailingAnchor()),
      crossButton_->topAnchor().constraint(topAnchor()),
  });
}

rx::Driver<rx::Unit> ImageViewWithCrossButtonView::crossButtonTapped() const {
  return rxui::tap(crossButton_).asDriverOrEmpty();
}

void ImageViewWithCrossButtonView::bind(const ImageViewWithCrossButtonViewOutputModel& output) {
  std::weak_ptr<ui::Button> weakButton = crossButton_;
  output.buttonImage
      .drive([weakButton](const ui::Image& image) {
        if (auto button = weakButton.lock()) {
          button->setImage(image, ui::ControlState::normal);
        }
      })
      .disposed(disposeBag_);
  output.image.map([](const ui::Image& image) { return std::optional<ui::Image>(image); })
      .drive(rxui::image(std::static_pointer_cast<ui::ImageView>(imageView_)))
      .disposed(disposeBag_);
}

} // namespace dazizo
