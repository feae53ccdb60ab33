// The action bar: equal-width image-and-label items in a row, optionally divided by thin vertical lines, reporting
// the key of a tapped item.
#pragma once

#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/Composite/ImageLabelView.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <string>
#include <vector>

namespace dazizo {

/// The items of a bar, from the leading to the trailing edge.
class ImageLabelViewStackPresentable {
public:
  virtual ~ImageLabelViewStackPresentable() = default;
  virtual std::vector<ImageLabelViewModel> imageLabelDict() const = 0;
};

struct ImageLabelViewStackModel final : ImageLabelViewStackPresentable {
  explicit ImageLabelViewStackModel(std::vector<ImageLabelViewModel> items) : imageLabelDict_(std::move(items)) {}
  std::vector<ImageLabelViewModel> imageLabelDict() const override { return imageLabelDict_; }
  std::vector<ImageLabelViewModel> imageLabelDict_;
};

struct ImageLabelViewStackViewInputModel {};

struct ImageLabelViewStackViewOutputModel {
  rx::Driver<std::vector<ImageLabelViewModel>> imageLabelDict;
};

/// Emits the presentable's items once, read when `transform` runs.
class ImageLabelViewStackViewModel {
public:
  using Input = ImageLabelViewStackViewInputModel;
  using Output = ImageLabelViewStackViewOutputModel;
  explicit ImageLabelViewStackViewModel(std::shared_ptr<const ImageLabelViewStackPresentable> imageLabelViewData)
      : imageLabelViewData_(std::move(imageLabelViewData)) {}
  Output transform(const Input& input) const;

private:
  std::shared_ptr<const ImageLabelViewStackPresentable> imageLabelViewData_;
};

class ImageLabelViewStack : public ZMView, public ImageLabelViewDelegate {
public:
  /// Make it with `makeStyled<ImageLabelViewStack>(labelStyle)`.
  ImageLabelViewStack(StyledCreation creation, const LabelStyleable& labelStyle);
  void commonInit();

  /// Ends the earlier binding and empties the bar, lays a band of colour behind the cells, then builds one cell
  /// per item (each but the last ending in a line when asked); taps come out of `onTapOfActionButton`.
  template <class VM>
  requires UIKitViewModelTransforming<VM, ImageLabelViewStackViewInputModel, ImageLabelViewStackViewOutputModel>
  void configure(const VM& viewModel, bool shouldShowLineSeparator) {
    disposeBag_ = rx::DisposeBag();
    removeArrangedSubview();
    bind(viewModel.transform(ImageLabelViewStackViewInputModel{}), shouldShowLineSeparator);
  }
  /// Bare items whose taps go to `delegate` only; no lines and no band.
  void configure(const std::vector<ImageLabelViewModel>& imageModel,
                 const std::shared_ptr<ImageLabelViewDelegate>& delegate);
  /// Empties the bar.
  void removeArrangedSubview();
  /// True while the bar holds a cell.
  bool isConfigured() const;

  void viewWithKeyClicked(const std::string& key) override;
  /// The key of each tapped item whose delegate is the bar, from the moment of subscribing.
  rx::Driver<std::string> onTapOfActionButton() const;

  const std::shared_ptr<ui::StackView>& imageLabelStackView() const { return imageLabelStackView_; }
  const std::shared_ptr<ZMView>& backgroundView() const { return backgroundView_; }

private:
  void bind(const ImageLabelViewStackViewOutputModel& output, bool shouldShowLineSeparator);
  void buildCells(const std::vector<ImageLabelViewModel>& items, bool shouldShowLineSeparator);
  std::shared_ptr<ImageLabelView> makeItem(const ImageLabelViewModel& value,
                                           const std::shared_ptr<ImageLabelViewDelegate>& delegate) const;
  std::shared_ptr<ui::View> cellWithSeparator(const std::shared_ptr<ImageLabelView>& item) const;

  rx::DisposeBag disposeBag_;
  LabelStyle labelStyle_;
  rx::PublishSubject<std::string> actionButtonTapped_;
  std::shared_ptr<ui::StackView> imageLabelStackView_;
  std::shared_ptr<ZMView> backgroundView_;
};

} // namespace dazizo
