#include "Dazizo/Cards/OutlinedInformation/OutlinedInformationView.h"

#include "Dazizo/Corners/CornersAndBorders.h"

#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

OutlinedInformationView::OutlinedInformationView(const OutlinedInformationViewConfigurator& configurator)
    : outlineRootView_(makeStyled<ZMView>()), stackView_(ui::View::make<BaseStackView>()),
      infoLabel_(makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize10),
                                                Colors::mf(MFColors::battleshipGrey), Colors::mf(MFColors::clear)))),
      spacerView_(makeStyled<ZMView>()) {
  stackView_->setAxis(ui::LayoutAxis::horizontal);
  stackView_->setDistribution(Distribution::fill);
  stackView_->setAlignment(Alignment::fill);
  stackView_->setSpacing(4);
  spacerView_->setBackgroundColor(Colors::mf(MFColors::clear).uiColor());

  setAxis(ui::LayoutAxis::horizontal);
  setDistribution(Distribution::fill);
  setAlignment(Alignment::fill);

  outlineRootView_->setBackgroundColor(configurator.viewBackgroundColor().uiColor());
  view_ext::setBorderColor(*outlineRootView_, configurator.viewBorderColor().uiColor());
  view_ext::setBorderWidth(*outlineRootView_, configurator.viewBorderWidth());
  view_ext::setCornerRadii(*outlineRootView_, configurator.viewCornerRadius());

  infoLabel_->applyStyle(configurator.labelStyle());
  infoLabel_->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);

  outlineRootView_->addSubview(stackView_);
  view_ext::pinEdges(*stackView_, *outlineRootView_, {5, 5, 5, 5});
}

std::shared_ptr<OutlinedInformationView>
OutlinedInformationView::make(const OutlinedInformationViewConfigurator& configurator) {
  auto view = std::make_shared<OutlinedInformationView>(configurator);
  view->addArrangedSubview(view->outlineRootView_);
  view->addArrangedSubview(view->spacerView_);
  return view;
}

const std::shared_ptr<ZMImageView>& OutlinedInformationView::lazyImageView() {
  if (!imageView_) {
    imageView_ = ZMImageView::make();
    imageView_->setHidden(true);
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({imageView_->widthAnchor().constraintEqualToConstant(12),
                                    imageView_->heightAnchor().constraintEqualToConstant(12)});
  }
  return imageView_;
}

void OutlinedInformationView::bind(const OutlinedInformationViewModelOutput& output) {
  auto image = lazyImageView();
  std::weak_ptr<OutlinedInformationView> weak = std::static_pointer_cast<OutlinedInformationView>(shared_from_this());
  output.infoText.map([](const std::string& t) { return std::optional<std::string>(t); })
      .drive(rxui::text(infoLabel_))
      .disposed(disposeBag_);
  output.shouldHideImageView.drive(rxui::isHidden(image)).disposed(disposeBag_);
  output.image
      .drive([weak](const std::optional<ui::Image>& value) {
        if (auto self = weak.lock()) {
          self->imageView_->setImage(value.value_or(ui::Image()), /*withAnimation=*/true);
        }
      })
      .disposed(disposeBag_);
  output.viewType
      .drive([weak](const OutlinedInformationViewType& type) {
        if (auto self = weak.lock()) {
          self->arrange(type);
        }
      })
      .disposed(disposeBag_);
}

void OutlinedInformationView::arrange(const OutlinedInformationViewType& type) {
  const auto leading = type.isImageLeading();
  if (!leading) {
    stackView_->addArrangedSubview(infoLabel_);
  } else if (*leading) {
    stackView_->addArrangedSubview(imageView_);
    stackView_->addArrangedSubview(infoLabel_);
  } else {
    stackView_->addArrangedSubview(infoLabel_);
    stackView_->addArrangedSubview(imageView_);
  }
}

} // namespace dazizo
