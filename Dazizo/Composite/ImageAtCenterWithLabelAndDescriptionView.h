// An icon centred on a title and a description beside it, with an optional separator line under the row; filled
// by a view model, by direct calls or through its binders.
#pragma once

#include "Dazizo/Composite/ImageAndLabelDescriptionView.h"
#include "Dazizo/Shapes/LineSeparatorView.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <string>

namespace dazizo {

class ImageAtCenterWithLabelAndDescriptionView : public ZMView {
public:
  /// Make it with `makeStyled<ImageAtCenterWithLabelAndDescriptionView>(labelStyle, descriptionLabelStyle)`.
  ImageAtCenterWithLabelAndDescriptionView(
      StyledCreation creation, const LabelStyleable& labelStyle, const LabelStyleable& descriptionLabelStyle,
      std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService = std::make_shared<UIKitMediaFetchService>());
  void commonInit();

  /// Ends the earlier bindings; binds the description's text, the title, the image and the image address.
  template <class VM>
  requires UIKitViewModelTransforming<VM, ImageAndLabelDescriptionViewInputModel,
                                      ImageAndLabelDescriptionViewOutputModel>
  void configure(const VM& viewModel) {
    disposeBag_ = rx::DisposeBag();
    bind(viewModel.transform(ImageAndLabelDescriptionViewInputModel{}));
  }

  /// The image drawn unscaled at the top of the icon's box, then transformed (a scale, for example).
  void updateImage(const ui::Image& image, const ui::AffineTransform& scale);
  void updateText(const std::string& title, const std::string& description);
  void updateImageConstraints(int height, int width);
  /// Shows or hides the line (with its 17-point gap) under the row.
  void shouldShowLineSeparator(bool shouldShow);

  rx::Binder<std::string> labelText();
  rx::Binder<std::string> descriptionlabelText();
  /// An image address, loaded without animation; the placeholder when it cannot be had.
  rx::Binder<std::string> imageForView();

  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ZMLabel>& label() const { return label_; }
  const std::shared_ptr<ZMLabel>& descriptionLabel() const { return descriptionLabel_; }
  const std::shared_ptr<LineSeparatorView>& lineSeparatorView() const { return lineSeparatorView_; }

private:
  std::shared_ptr<ImageAtCenterWithLabelAndDescriptionView> self();
  void bind(const ImageAndLabelDescriptionViewOutputModel& output);

  rx::DisposeBag disposeBag_;
  ui::ConstraintPtr imageHeightConstraint_;
  ui::ConstraintPtr imageWidthConstraint_;
  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<ZMLabel> label_;
  std::shared_ptr<ZMLabel> descriptionLabel_;
  std::shared_ptr<ui::StackView> labelsStackView_;
  std::shared_ptr<ui::StackView> parentStackView_;
  std::shared_ptr<ZMView> parentView_;
  std::shared_ptr<LineSeparatorView> lineSeparatorView_;
};

} // namespace dazizo
