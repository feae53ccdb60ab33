// The image view placed wherever a picture may come from an address: it loads through a media fetch service with
// a fallback image, sets the result with a one-second cross-dissolve, takes one of four fixed shapes, and can
// answer touches in a margin around its bounds. `RoundedImageView` is a plain image view that is always a circle
// or capsule on a light background.
#pragma once

#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Label.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace dazizo {

class ZMImageView : public ui::ImageView {
public:
  /// The shape, fixed at creation.
  enum class ViewType { borderedSquircle, squircle, rounded, none };

  /// The only way to make one: stores the service and the type, then applies the type's shape.
  static std::shared_ptr<ZMImageView> make(
      std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService = std::make_shared<UIKitMediaFetchService>(),
      ViewType viewType = ViewType::none, const ui::Rect& frame = {});
  /// Use `make`, which also applies the shape.
  ZMImageView(std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService, ViewType viewType, const ui::Rect& frame);

  /// One image on the main thread: `defaultImage` at once for an empty string (no request), otherwise the
  /// service's image from the cache or the network, or `defaultImage` when none comes.
  virtual rx::Driver<ui::Image> getImage(const std::string& imageUrlString, bool isSessionTokenRequired,
                                         const ui::Image& defaultImage);

  /// The platform's plain setter stays available.
  using ui::ImageView::setImage;
  /// Loads `imageUrlString` through `getImage` and shows the result (cross-dissolving unless
  /// `shouldDisableAnimation`; then "setImage called for <address>" is written to standard output first). Without
  /// an address the default image cross-dissolves in on the next main-queue turn, whatever
  /// `shouldDisableAnimation` says. `defaultImage` defaults to the kit's placeholder. The latest call wins: a load
  /// still running from an earlier call is cancelled, so its result never shows.
  virtual void setImage(const std::optional<std::string>& imageUrlString, bool isSessionTokenRequired = false,
                        const std::optional<ui::Image>& defaultImage = std::nullopt,
                        bool shouldDisableAnimation = false);
  /// Without animation sets the image at once; with animation (the usual call) always on a later turn of the
  /// main queue, as a 1-second cross-dissolve, if the view still exists by then.
  void setImage(const ui::Image& image, bool withAnimation);

  /// Redraws `image` at `size` and cross-dissolves it in; when nothing can be drawn (for example a zero size)
  /// the image stays and "could not set bg image" is reported on standard error.
  void resizeAndSetBackgroundImage(const ui::Image& image, ui::Size size);
  /// Light blue background, corner radius `radius`, clipped.
  void makeRoundedImageView(ui::Float radius);
  /// Touches within `pixel` points outside the bounds count as inside; a later call replaces the margin.
  void increaseTapAreaBy(ui::Float pixel) { increasedTapArea_ = pixel; }

  /// The platform's layout; a `rounded` view then takes half its shorter side as corner radius and clips.
  void layoutSubviews() override;
  /// The bounds grown by the tap margin on every side.
  bool pointInside(ui::Point point) const override;

  ViewType viewType() const { return viewType_; }
  const std::shared_ptr<UIKitMediaFetchServiceable>& mediaFetchService() const { return mediaFetchService_; }

private:
  void applyViewType();
  /// Cross-dissolves `image` in on a later main-queue turn unless a newer call has set an image since.
  void crossDissolve(const ui::Image& image, std::uint64_t generation);

  ViewType viewType_;
  ui::Float increasedTapArea_ = 0;
  /// Counts the calls that set an image, so a result queued by an older call does not overwrite a newer one.
  std::uint64_t generation_ = 0;
  /// The load of the latest `setImage(imageUrlString…)`; a new call replaces (and so cancels) it.
  rx::SerialDisposable load_;
  rx::DisposeBag disposeBag_;
  std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService_;
};

/// An image view that shows itself as a circle or capsule (half its height as radius) on the kit's light blue.
class RoundedImageView : public ui::ImageView {
public:
  using ui::ImageView::ImageView;
  void layoutSubviews() override;
};

} // namespace dazizo
