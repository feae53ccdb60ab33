// A small tappable item: an 18-point icon followed by a text, centred in the item's width, reporting its key to a
// delegate on a tap; its icon and text come from a view model.
#pragma once

#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Images/ZMImageView.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Control.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

/// What one item shows.
class ImageLabelViewModelPresentable {
public:
  virtual ~ImageLabelViewModelPresentable() = default;
  virtual ui::Image image() const = 0;
  virtual std::string label() const = 0;
};

struct ImageLabelViewData final : ImageLabelViewModelPresentable {
  ImageLabelViewData(ui::Image image, std::string label) : image_(std::move(image)), label_(std::move(label)) {}
  ui::Image image() const override { return image_; }
  std::string label() const override { return label_; }
  ui::Image image_;
  std::string label_;
};

/// One item as screens hand it over: its icon and text, the key reported on a tap, and a selection flag for the
/// screens' own styling.
struct ImageLabelViewModel {
  ImageLabelViewModel(std::shared_ptr<const ImageLabelViewModelPresentable> imageData, std::string key,
                      bool isSelected = false)
      : imageLabelData(std::move(imageData)), key(std::move(key)), isSelected(isSelected) {}
  std::shared_ptr<const ImageLabelViewModelPresentable> imageLabelData;
  std::string key;
  bool isSelected;
};

struct ImageLabelViewVMInput {};

struct ImageLabelViewVMOutput {
  rx::Driver<ui::Image> image;
  rx::Driver<std::string> label;
};

/// Emits the model's icon and text once each, read when `transform` runs.
class ImageLabelViewVM {
public:
  using Input = ImageLabelViewVMInput;
  using Output = ImageLabelViewVMOutput;
  explicit ImageLabelViewVM(std::shared_ptr<const ImageLabelViewModelPresentable> model) : model_(std::move(model)) {}
  Output transform(const Input& input) const;

private:
  std::shared_ptr<const ImageLabelViewModelPresentable> model_;
};

/// Receives the key of a tapped item.
class ImageLabelViewDelegate {
public:
  virtual ~ImageLabelViewDelegate() = default;
  virtual void viewWithKeyClicked(const std::string& key) = 0;
};

class ImageLabelView : public ZMView {
public:
  /// The item fills its width with `backgroundColor`; the delegate is held weakly. Make it with
  /// `makeStyled<ImageLabelView>(labelStyle, delegate, backgroundColor)`.
  ImageLabelView(StyledCreation creation, const LabelStyleable& labelStyle,
                 std::weak_ptr<ImageLabelViewDelegate> delegate,
                 Colors backgroundColor = Colors::eq(EQColors::newLines));
  void commonInit();

  /// Ends the earlier bindings, then shows the model's text and icon.
  template <class VM>
  requires UIKitViewModelTransforming<VM, ImageLabelViewVMInput, ImageLabelViewVMOutput>
  void configure(const VM& viewModel) {
    disposeBag_ = rx::DisposeBag();
    bind(viewModel.transform(ImageLabelViewVMInput{}));
  }

  /// Reported on a tap; a tap without a key does nothing.
  std::optional<std::string> key;

  const std::shared_ptr<ui::Control>& outerView() const { return outerView_; }
  const std::shared_ptr<ZMImageView>& image() const { return image_; }
  const std::shared_ptr<ZMLabel>& label() const { return label_; }

private:
  void bind(const ImageLabelViewVMOutput& output);
  void layOut();
  void viewClicked();

  std::weak_ptr<ImageLabelViewDelegate> delegate_;
  Colors backgroundColor_;
  rx::DisposeBag disposeBag_;
  std::shared_ptr<ui::Control> outerView_;
  std::shared_ptr<ZMImageView> image_;
  std::shared_ptr<ZMLabel> label_;
};

} // namespace dazizo
