#include "Dazizo/Selection/RadioWithLabelAndImageView.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Corners/CornersAndBorders.h"

namespace dazizo {

RadioWithLabelAndImageView::RadioWithLabelAndImageView(StyledCreation creation, const LabelStyleable& labelStyle,
                                                       bool radioAndLabelOnly,
                                                       std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService)
    : ZMView(creation),
      labelStyle_(labelStyle.customFont(), labelStyle.foregroundColor(), labelStyle.backgroundColor()),
      radioWithLabelOnly_(radioAndLabelOnly),
      radioButton_(makeStyled<RadioButtonView>(RadioButtonStyle{Colors::eq(EQColors::white),
                                                                 Colors::eq(EQColors::mainIndigo),
                                                                 Colors::eq(EQColors::mainIndigo)})),
      image_(ZMImageView::make(mediaFetchService)), label_(makeStyled<ZMLabel>(labelStyle)),
      textLogoImage_(ZMImageView::make(mediaFetchService)),
      tapTrigger_(makeStyled<ZMControl>(ui::Rect{}, UIViewStyle(Colors::eq(EQColors::clear)))) {}

void RadioWithLabelAndImageView::commonInit() {
  ZMView::commonInit();
  view_ext::makeBorderedSquircle(*image_, 15, 0.5, Colors::eq(EQColors::newLines).uiColor());
  textLogoImage_->contentMode = ui::ContentMode::scaleAspectFit;
  addSubview(radioButton_);
  addSubview(label_);
  if (radioWithLabelOnly_) {
    addSubview(tapTrigger_);
  } else {
    addSubview(image_);
    addSubview(textLogoImage_);
  }
  setBackgroundColor(ui::Color::clear());
  addConstraints();
}

void RadioWithLabelAndImageView::addConstraints() {
  for (const auto& view : subviews()) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  radioButton_->setContentHuggingPriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  radioButton_->setContentHuggingPriority(ui::layout_priority::required, ui::LayoutAxis::vertical);
  ui::LayoutConstraint::activate({
      radioButton_->leadingAnchor().constraint(leadingAnchor(), 15),
      radioButton_->topAnchor().constraint(topAnchor(), 20),
      radioButton_->bottomAnchor().constraint(bottomAnchor(), -20),
      label_->topAnchor().constraint(topAnchor()),
      label_->bottomAnchor().constraint(bottomAnchor()),
      label_->leadingAnchor().constraint(radioButton_->trailingAnchor(), 12),
  });
  if (radioWithLabelOnly_) {
    ui::LayoutConstraint::activate({tapTrigger_->topAnchor().constraint(topAnchor()),
                                    tapTrigger_->leadingAnchor().constraint(leadingAnchor()),
                                    tapTrigger_->bottomAnchor().constraint(bottomAnchor()),
                                    tapTrigger_->trailingAnchor().constraint(trailingAnchor())});
    return;
  }
  ui::LayoutConstraint::activate({
      textLogoImage_->widthAnchor().constraintEqualToConstant(20),
      textLogoImage_->heightAnchor().constraintEqualToConstant(10),
      textLogoImage_->centerYAnchor().constraint(label_->centerYAnchor()),
      textLogoImage_->leadingAnchor().constraint(label_->trailingAnchor(), 5),
      image_->widthAnchor().constraintEqualToConstant(30),
      image_->heightAnchor().constraintEqualToConstant(30),
      image_->topAnchor().constraint(topAnchor(), 14),
      image_->trailingAnchor().constraint(trailingAnchor(), -14),
      image_->leadingAnchor().constraintGreaterThanOrEqual(textLogoImage_->trailingAnchor(), 12),
  });
}

void RadioWithLabelAndImageView::update(const std::string& description, const std::string& imageString,
                                        const std::string& textLogoString) {
  label_->setText(description);
  image_->setImage(imageString, false, kit_image::placeholder(), false);
  textLogoImage_->setImage(textLogoString, false, ui::Image(), false);
}

void RadioWithLabelAndImageView::setSelection(bool value) {
  if (value) {
    radioButton_->setSelectedState();
    label_->applyStyle(LabelStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize14), Colors::eq(EQColors::greyishBrown)));
  } else {
    radioButton_->setDeselectedState();
    label_->applyStyle(labelStyle_);
  }
}

} // namespace dazizo
