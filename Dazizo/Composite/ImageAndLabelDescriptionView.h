// An image of a fixed size at the top-left and, beside it, a title over either a description (plain text or
// HTML) or a terms text with tappable keywords; filled through its view model.
#pragma once

#include "Dazizo/BaseViews/PaddingLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cards/Terms/TermsAndConditionsView.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

enum class DescriptionType { html, string };

/// An image address and the picture shown when it cannot be had.
struct ImageUrlWithPlaceholder {
  std::optional<std::string> urlString;
  ui::Image placeHolder;
};

struct DescriptionText {
  std::string text;
  DescriptionType type;
};

/// What the view shows. Built with an image or with an image address; the other source stays empty.
struct ImageAndLabelDescriptionViewModel {
  ImageAndLabelDescriptionViewModel(std::optional<ui::Image> image, std::string label,
                                    std::optional<std::string> description,
                                    std::optional<TermsAndConditionsViewModel> tappableLabelVM = std::nullopt,
                                    DescriptionType descriptionType = DescriptionType::string)
      : image(std::move(image)), label(std::move(label)), description(std::move(description)),
        descriptionType(descriptionType), tappableLabelVM(std::move(tappableLabelVM)) {}
  ImageAndLabelDescriptionViewModel(ImageUrlWithPlaceholder imageUrlWithPlaceholder, std::string label,
                                    std::optional<std::string> description,
                                    std::optional<TermsAndConditionsViewModel> tappableLabelVM = std::nullopt,
                                    DescriptionType descriptionType = DescriptionType::string)
      : label(std::move(label)), description(std::move(description)),
        imageUrlWithPlaceholder(std::move(imageUrlWithPlaceholder)), descriptionType(descriptionType),
        tappableLabelVM(std::move(tappableLabelVM)) {}

  std::optional<ui::Image> image;
  std::string label;
  std::optional<std::string> description;
  std::optional<ImageUrlWithPlaceholder> imageUrlWithPlaceholder;
  DescriptionType descriptionType;
  std::optional<TermsAndConditionsViewModel> tappableLabelVM;
};

struct ImageAndLabelDescriptionViewInputModel {};

struct ImageAndLabelDescriptionViewOutputModel {
  rx::Driver<std::optional<ui::Image>> image;
  rx::Driver<std::string> label;
  rx::Driver<DescriptionText> description;
  rx::Driver<ImageUrlWithPlaceholder> imageFromUrl;
  rx::Driver<std::optional<TermsAndConditionsViewModel>> tappableLabelVM;
};

/// One-value drivers of the record's fields; an absent description or address gives nothing.
class ImageAndLabelDescriptionViewViewModel {
public:
  using Input = ImageAndLabelDescriptionViewInputModel;
  using Output = ImageAndLabelDescriptionViewOutputModel;
  explicit ImageAndLabelDescriptionViewViewModel(ImageAndLabelDescriptionViewModel imageAndLabelDescriptionViewModel)
      : imageAndLabelDescriptionViewModel_(std::move(imageAndLabelDescriptionViewModel)) {}
  Output transform(const Input& input) const;

private:
  ImageAndLabelDescriptionViewModel imageAndLabelDescriptionViewModel_;
};

class ImageAndLabelDescriptionView : public ZMView {
public:
  /// The whole view and its text column take the title style's background. Make it with
  /// `makeStyled<ImageAndLabelDescriptionView>(imageSize, labelStyle, descriptionLabelStyle)`.
  ImageAndLabelDescriptionView(
      StyledCreation creation, ui::Size imageSize, const LabelStyleable& labelStyle,
      const LabelStyleable& descriptionLabelStyle,
      std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService = std::make_shared<UIKitMediaFetchService>());
  void commonInit();

  /// Ends the earlier bindings and binds the model's outputs. Without an image the image view gives up its size
  /// (its size constraints are deactivated) until an image address arrives.
  template <class VM>
  requires UIKitViewModelTransforming<VM, ImageAndLabelDescriptionViewInputModel,
                                      ImageAndLabelDescriptionViewOutputModel>
  void configure(const VM& viewModel) {
    disposebag_ = rx::DisposeBag();
    bind(viewModel.transform(ImageAndLabelDescriptionViewInputModel{}));
  }

  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<PreferedWidthUILabel>& label() const { return label_; }
  const std::shared_ptr<PreferedWidthUILabel>& descriptionLabel() const { return descriptionLabel_; }
  const std::shared_ptr<TermsAndConditionsView>& tappableLabel() const { return tappableLabel_; }

private:
  void layOut();
  void bind(const ImageAndLabelDescriptionViewOutputModel& output);
  void showDescription(const DescriptionText& description);
  void showImage(const std::optional<ui::Image>& image);
  void loadImage(const ImageUrlWithPlaceholder& address);
  void showTerms(const std::optional<TermsAndConditionsViewModel>& terms);

  rx::DisposeBag disposebag_;
  ui::Size imageSize_;
  UIViewStyle style_;
  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<PreferedWidthUILabel> label_;
  std::shared_ptr<PreferedWidthUILabel> descriptionLabel_;
  std::shared_ptr<TermsAndConditionsView> tappableLabel_;
  std::shared_ptr<ZMView> labelsView_;
  std::vector<ui::ConstraintPtr> imageSizeConstraints_;
  std::vector<ui::ConstraintPtr> collapsedConstraints_;
};

} // namespace dazizo
