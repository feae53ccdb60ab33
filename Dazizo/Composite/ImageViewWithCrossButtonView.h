// A picture the user has just supplied, twice as wide as high, with a small cross on its top-trailing corner that
// discards it.
#pragma once

#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Images/ZMImageView.h"
#include "platform/ui/Button.h"

#include <memory>

namespace dazizo {

class ImageViewWithCrossButtonViewPresentable {
public:
  virtual ~ImageViewWithCrossButtonViewPresentable() = default;
  virtual ui::Image image() const = 0;
  virtual ui::Image buttonImage() const = 0;
};

struct ImageViewWithCrossButtonViewViewModel final : ImageViewWithCrossButtonViewPresentable {
  ImageViewWithCrossButtonViewViewModel(ui::Image image, ui::Image buttonImage)
      : image_(std::move(image)), buttonImage_(std::move(buttonImage)) {}
  ui::Image image() const override { return image_; }
  ui::Image buttonImage() const override { return buttonImage_; }
  ui::Image image_;
  ui::Image buttonImage_;
};

struct ImageViewWithCrossButtonViewInputModel {
  /// One element per tap of the cross.
  rx::Driver<rx::Unit> buttonTapped;
};

struct ImageViewWithCrossButtonViewOutputModel {
  rx::Driver<ui::Image> image;
  rx::Driver<ui::Image> buttonImage;
};

/// Emits the picture and the cross image once each, read when `transform` runs; taps are not read.
class ImageViewWithCrossButtonViewModel {
public:
  using Input = ImageViewWithCrossButtonViewInputModel;
  using Output = ImageViewWithCrossButtonViewOutputModel;
  explicit ImageViewWithCrossButtonViewModel(std::shared_ptr<const ImageViewWithCrossButtonViewPresentable> presentable)
      : imageViewWithCrossButtonViewPresentable_(std::move(presentable)) {}
  Output transform(const Input& input) const;

private:
  std::shared_ptr<const ImageViewWithCrossButtonViewPresentable> imageViewWithCrossButtonViewPresentable_;
};

class ImageViewWithCrossButtonView : public ZMView {
public:
  /// Make it with `makeStyled<ImageViewWithCrossButtonView>()`.
  explicit ImageViewWithCrossButtonView(StyledCreation creation);
  void commonInit();

  /// Ends the earlier bindings; shows the picture and the cross image.
  template <class VM>
  requires UIKitViewModelTransforming<VM, ImageViewWithCrossButtonViewInputModel, ImageViewWithCrossButtonViewOutputModel>
  void configure(const VM& viewModel) {
    disposeBag_ = rx::DisposeBag();
    bind(viewModel.transform(ImageViewWithCrossButtonViewInputModel{crossButtonTapped()}));
  }

  /// One element per tap of the cross.
  rx::Driver<rx::Unit> crossButtonTapped() const;

  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ui::Button>& crossButton() const { return crossButton_; }

private:
  void bind(const ImageViewWithCrossButtonViewOutputModel& output);

  rx::DisposeBag disposeBag_;
  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<ui::Button> crossButton_;
};

} // namespace dazizo
