#include "Dazizo/Composite/ImageLabelView.h"

#include "platform/uirx/Reactive.h"

namespace dazizo {

ImageLabelViewVM::Output ImageLabelViewVM::transform(const Input&) const {
  return Output{rx::Driver<ui::Image>::just(model_->image()), rx::Driver<std::string>::just(model_->label())};
}

ImageLabelView::ImageLabelView(StyledCreation creation, const LabelStyleable& labelStyle,
                               std::weak_ptr<ImageLabelViewDelegate> delegate, Colors backgroundColor)
    : ZMView(creation), delegate_(std::move(delegate)), backgroundColor_(backgroundColor),
      outerView_(std::make_shared<ui::Control>(ui::Rect{})), image_(ZMImageView::make()),
      label_(makeStyled<ZMLabel>(labelStyle)) {}

void ImageLabelView::commonInit() {
  ZMView::commonInit();
  setBackgroundColor(backgroundColor_.uiColor());
  outerView_->setBackgroundColor(Colors::eq(EQColors::clear).uiColor());
  image_->setContentCompressionResistancePriority(ui::layout_priority::defaultHigh, ui::LayoutAxis::vertical);
  image_->contentMode = ui::ContentMode::scaleAspectFit;
  label_->setTextAlignment(ui::TextAlignment::center);
  label_->setContentHuggingPriority(ui::layout_priority::defaultHigh, ui::LayoutAxis::horizontal);
  addSubview(outerView_);
  outerView_->addSubview(image_);
  outerView_->addSubview(label_);
  layOut();
  std::weak_ptr<ImageLabelView> weak = std::static_pointer_cast<ImageLabelView>(shared_from_this());
  outerView_->addTarget(
      this,
      [weak](ui::Control&) {
        if (auto self = weak.lock()) {
          self->viewClicked();
        }
      },
      ui::ControlEvents::touchUpInside);
}

void ImageLabelView::layOut() {
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{outerView_, image_, label_}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  ui::LayoutConstraint::activate({
      outerView_->centerXAnchor().constraint(centerXAnchor()),
      outerView_->topAnchor().constraint(topAnchor()),
      outerView_->bottomAnchor().constraint(bottomAnchor()),
      image_->topAnchor().constraint(outerView_->topAnchor(), 8),
      image_->leadingAnchor().constraint(outerView_->leadingAnchor(), 8),
      image_->bottomAnchor().constraint(outerView_->bottomAnchor(), -8),
      image_->widthAnchor().constraintEqualToConstant(18),
      image_->heightAnchor().constraintEqualToConstant(18),
      label_->centerYAnchor().constraint(image_->centerYAnchor()),
      label_->leadingAnchor().constraint(image_->trailingAnchor(), 5),
      label_->trailingAnchor().constraint(outerView_->trailingAnchor(), -15),
  });
}

void ImageLabelView::bind(const ImageLabelViewVMOutput& output) {
  output.label.map([](const std::string& text) { return std::optional<std::string>(text); })
      .drive(rxui::text(label_))
      .disposed(disposeBag_);
  output.image.map([](const ui::Image& image) { return std::optional<ui::Image>(image); })
      .drive(rxui::image(std::static_pointer_cast<ui::ImageView>(image_)))
      .disposed(disposeBag_);
}

void ImageLabelView::viewClicked() {
  if (!key) {
    return;
  }
  if (auto delegate = delegate_.lock()) {
    delegate->viewWithKeyClicked(*key);
  }
}

} // namespace dazizo
