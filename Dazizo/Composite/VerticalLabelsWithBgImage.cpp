#include "Dazizo/Composite/VerticalLabelsWithBgImage.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Formatting/NumberFormatting.h"

namespace dazizo {

VerticalLabelsWithBgImage::VerticalLabelsWithBgImage(StyledCreation creation,
                                                     const VerticalLabelsWithBgImagePresentable& presentable,
                                                     const VerticalLabelsWithBgImageUIConfigurable& configurator)
    : ZMView(creation, UIViewStyle(Colors::eq(EQColors::clear))), stackView_(std::make_shared<ui::StackView>()),
      headerLabel_(makeStyled<ZMLabel>(configurator.headerLabelStyle())),
      descriptionLabel_(makeStyled<ZMLabel>(configurator.footerLabelStyle())), backgroundImage_(ZMImageView::make()),
      headerText_(presentable.headerText()), footerText_(presentable.footerText()), image_(presentable.image()) {}

void VerticalLabelsWithBgImage::commonInit() {
  ZMView::commonInit();
  stackView_->setAxis(ui::LayoutAxis::vertical);
  backgroundImage_->contentMode = ui::ContentMode::scaleAspectFit;
  backgroundImage_->setImage(kit_image::backgroundIllustration(), false);
  headerLabel_->setTextAlignment(ui::TextAlignment::center);
  descriptionLabel_->setTextAlignment(ui::TextAlignment::center);
  backgroundImage_->setImage(image_, true);
  headerLabel_->setText(headerText_);
  descriptionLabel_->setText(footerText_);
  addSubview(backgroundImage_);
  addSubview(stackView_);
  stackView_->addArrangedSubview(headerLabel_);
  stackView_->addArrangedSubview(descriptionLabel_);
  backgroundImage_->setTranslatesAutoresizingMaskIntoConstraints(false);
  stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      backgroundImage_->topAnchor().constraint(topAnchor()),
      backgroundImage_->leadingAnchor().constraint(leadingAnchor()),
      backgroundImage_->bottomAnchor().constraint(bottomAnchor()),
      backgroundImage_->trailingAnchor().constraint(trailingAnchor()),
      stackView_->topAnchor().constraint(topAnchor(), 15),
      stackView_->leadingAnchor().constraint(leadingAnchor(), 15),
      stackView_->bottomAnchor().constraint(bottomAnchor(), -15),
      stackView_->trailingAnchor().constraint(trailingAnchor(), -15),
  });
}

void VerticalLabelsWithBgImage::setValues(double amount) {
  headerLabel_->setText(number_format::currencify(amount, 2).value_or("--"));
}

void VerticalLabelsWithBgImage::setValues(const std::string& text) {
  headerLabel_->setText(text);
}

rx::Binder<std::string> VerticalLabelsWithBgImage::priceTextField() {
  return rx::Binder<std::string>(std::static_pointer_cast<VerticalLabelsWithBgImage>(shared_from_this()),
                                 [](VerticalLabelsWithBgImage& view, const std::string& text) { view.setValues(text); });
}

} // namespace dazizo
