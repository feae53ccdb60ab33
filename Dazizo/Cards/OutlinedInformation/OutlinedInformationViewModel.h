// A short text in a thin rounded outline, optionally with a small image on either side: the kinds of box, the
// configurator of its look, and the view model that turns a kind into display streams.
#pragma once

#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "Dazizo/Theme/Styles.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <concepts>
#include <type_traits>
#include <variant>

namespace dazizo {

namespace outlined_information {
struct ViewWithoutImage {
  std::string infoText;
};
struct ViewWithLeftAlignedImage {
  ui::Image image;
  std::string infoText;
};
struct ViewWithRightAlignedImage {
  std::string infoText;
  ui::Image image;
};
struct ViewWithLeftAlignedImageWithImageUrl {
  std::string imageUrl;
  std::string infoText;
};
struct ViewWithRightAlignedImageWithImageUrl {
  std::string infoText;
  std::string imageUrl;
};
} // namespace outlined_information

/// Which box: the text alone, or with a given or loaded image before or after it.
class OutlinedInformationViewType {
public:
  using Case = std::variant<outlined_information::ViewWithoutImage, outlined_information::ViewWithLeftAlignedImage,
                            outlined_information::ViewWithRightAlignedImage,
                            outlined_information::ViewWithLeftAlignedImageWithImageUrl,
                            outlined_information::ViewWithRightAlignedImageWithImageUrl>;

  OutlinedInformationViewType(Case value) : value_(std::move(value)) {}
  /// Any one case, as it is.
  template <class C>
  requires std::constructible_from<Case, C> && (!std::same_as<std::decay_t<C>, Case>)
  OutlinedInformationViewType(C value) : value_(std::move(value)) {}

  /// The text of whichever case this is.
  const std::string& getInfoText() const;
  /// Whether the image comes before the text; none for the text alone.
  std::optional<bool> isImageLeading() const;
  const Case& value() const { return value_; }

private:
  Case value_;
};

/// The box's look; every requirement has a default, so a conformer overrides only what it wants.
class OutlinedInformationViewConfigurator {
public:
  virtual ~OutlinedInformationViewConfigurator() = default;
  virtual Colors viewBackgroundColor() const { return Colors::mf(MFColors::clear); }
  virtual ui::Float viewCornerRadius() const { return 5; }
  virtual Colors viewBorderColor() const { return Colors::mf(MFColors::coolGrey); }
  virtual ui::Float viewBorderWidth() const { return 1; }
  /// A new style on every read: small grey text on clear.
  virtual LabelStyle labelStyle() const {
    return LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize10), Colors::mf(MFColors::battleshipGrey),
                      Colors::mf(MFColors::clear));
  }
};

struct DefaultOutlinedInformationViewConfigurator final : OutlinedInformationViewConfigurator {};

struct OutlinedInformationViewModelInput {};

struct OutlinedInformationViewModelOutput {
  rx::Driver<std::string> infoText;
  rx::Driver<OutlinedInformationViewType> viewType;
  /// Absent for the text alone and for an address that cannot be loaded.
  rx::Driver<std::optional<ui::Image>> image;
  /// Whether the latest image is absent.
  rx::Driver<bool> shouldHideImageView;
};

class OutlinedInformationViewModel {
public:
  using Input = OutlinedInformationViewModelInput;
  using Output = OutlinedInformationViewModelOutput;

  OutlinedInformationViewModel(OutlinedInformationViewType viewType,
                               std::shared_ptr<const UIKitMediaFetchServiceable> mediaService)
      : viewType(std::move(viewType)), mediaService(std::move(mediaService)) {}

  Output transform(const Input& input) const;

  OutlinedInformationViewType viewType;
  std::shared_ptr<const UIKitMediaFetchServiceable> mediaService;
};

} // namespace dazizo
