// A list row: a 50-point image at the top-left, a name flowing beside and under it, and one sideways-scrolling
// row of tag chips whose deep links reach the delegate; and the same row with a forward arrow.
#pragma once

#include "Dazizo/Cells/ReusableView.h"
#include "Dazizo/Composite/TagView.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/TextInput/ZMTextView.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dazizo {

/// Receives the deep link of a tapped chip.
class ImageNameTagLevelViewDelegate {
public:
  virtual ~ImageNameTagLevelViewDelegate() = default;
  virtual void navigateToDeeplink(const std::string& deeplink) = 0;
};

class ImageNameTagLevelView : public ZMView, public ReusableView {
public:
  /// What a row shows: an image given or fetched from an address (with a placeholder), a title and the tags.
  struct Model {
    /// An image fetched from `imgUrl`, the placeholder when it cannot be had.
    static Model withUrl(std::optional<std::string> imgUrl, std::string title, ui::Image placeholderImg,
                         std::vector<Tag> tags);
    /// An image given directly (also the placeholder).
    static Model withImage(ui::Image img, std::string title, std::vector<Tag> tags);

    std::optional<std::string> imgUrl;
    std::optional<ui::Image> img;
    ui::Image placeholderImg;
    std::string title;
    std::vector<Tag> tags;
  };
  struct Input {
    rx::Driver<Tag> tagModelSelected;
  };
  struct Output {
    rx::Driver<std::string> title;
    rx::Driver<std::vector<Tag>> tagData;
    rx::Driver<ui::Image> image;
    rx::Driver<std::string> navigateToDeeplink;
  };
  using AnyViewModel = UIKitAnyViewModelTransformable<Input, Output>;

  /// Make it with `makeStyled<ImageNameTagLevelView>(style)`.
  explicit ImageNameTagLevelView(StyledCreation creation,
                                 const UIViewStyleable& style = UIViewStyle(Colors::mf(MFColors::white)));
  void commonInit();

  void setStyle(const UIViewStyleable& style);
  const UIViewStyle& viewStyle() const { return viewStyle_; }
  /// Binds the view model: the title, one chip per tag (appended), the image, and deep links to the delegate;
  /// then measures the tag row once.
  void configure(const AnyViewModel& viewModel);
  /// Insets the container horizontally; equal values change nothing.
  void updateConstraints(int leading, int trailing);
  /// Removes the chips, ends the bindings (a pending image load too) and clears the image.
  void prepareForReuse() override;
  std::shared_ptr<ui::View> containerView() const override { return containerView_; }
  /// The platform's layout, then the title flows around the image and the tag row starts under the title's text.
  void layoutSubviews() override;

  std::weak_ptr<ImageNameTagLevelViewDelegate> delegate;

  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ZMTextView>& title() const { return title_; }
  const std::shared_ptr<ui::ScrollView>& tagScrollView() const { return tagScrollView_; }
  const std::shared_ptr<ui::StackView>& tagStackView() const { return tagStackView_; }

private:
  std::shared_ptr<ImageNameTagLevelView> self();
  void buildHierarchy();
  void applyViewStyle();
  void addChips(const std::vector<Tag>& tags);
  /// The title's lines flow around the image's area.
  void excludeImageFromTitle();

  std::shared_ptr<ZMView> containerView_;
  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<ZMView> titleAndTagView_;
  std::shared_ptr<ZMTextView> title_;
  std::shared_ptr<ui::ScrollView> tagScrollView_;
  std::shared_ptr<ZMView> scrollContentView_;
  std::shared_ptr<ui::StackView> tagStackView_;
  ui::ConstraintPtr tagCollectionHeightConstraint_;
  ui::ConstraintPtr leadingConstraint_;
  ui::ConstraintPtr trailingConstraint_;
  UIViewStyle viewStyle_;
  rx::PublishSubject<Tag> didSelectTag_;
  rx::DisposeBag disposeBag_;
};

/// The view model of the row: one-value drivers of the title and tags, the given image or the fetched one (the
/// placeholder when the fetch gives nothing), and the non-empty deep links of tapped chips.
class ImageNameTagLevelVM {
public:
  using Input = ImageNameTagLevelView::Input;
  using Output = ImageNameTagLevelView::Output;
  ImageNameTagLevelVM(ImageNameTagLevelView::Model model, std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService)
      : model_(std::move(model)), mediaFetchService_(std::move(mediaFetchService)) {}
  Output transform(const Input& input) const;

private:
  ImageNameTagLevelView::Model model_;
  std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService_;
};

/// The row with a forward arrow at its top-right corner; configuration, reset and the delegate go to the inner
/// row.
class ImageNameTagLevelArrowView : public ZMView, public ReusableView {
public:
  /// Make it with `makeStyled<ImageNameTagLevelArrowView>(style)`; the white container covers the style's colour.
  ImageNameTagLevelArrowView(StyledCreation creation, const UIViewStyleable& style);
  void commonInit();

  void configure(const ImageNameTagLevelView::AnyViewModel& viewModel);
  void prepareForReuse() override;
  std::shared_ptr<ui::View> containerView() const override { return containerView_; }
  /// The inner row's delegate, so tapped chips' deep links reach the owner.
  void setDelegate(std::weak_ptr<ImageNameTagLevelViewDelegate> delegate);

  const std::shared_ptr<ImageNameTagLevelView>& tagLevelView() const { return tagLevelView_; }
  const std::shared_ptr<ui::ImageView>& forwardArrow() const { return forwardArrow_; }

private:
  std::shared_ptr<ZMView> containerView_;
  std::shared_ptr<ImageNameTagLevelView> tagLevelView_;
  std::shared_ptr<ui::ImageView> forwardArrow_;
};

} // namespace dazizo
