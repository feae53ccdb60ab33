#include "Dazizo/Cards/OutlinedInformation/OutlinedInformationViewModel.h"

#include "Dazizo/Cards/InfoCard/CardStreams.h"

namespace dazizo {

using namespace outlined_information;

const std::string& OutlinedInformationViewType::getInfoText() const {
  return std::visit([](const auto& c) -> const std::string& { return c.infoText; }, value_);
}

std::optional<bool> OutlinedInformationViewType::isImageLeading() const {
  if (std::holds_alternative<ViewWithoutImage>(value_)) {
    return std::nullopt;
  }
  return std::holds_alternative<ViewWithLeftAlignedImage>(value_) ||
         std::holds_alternative<ViewWithLeftAlignedImageWithImageUrl>(value_);
}

namespace {

rx::Driver<std::optional<ui::Image>> imageOf(const OutlinedInformationViewType::Case& value,
                                             const std::shared_ptr<const UIKitMediaFetchServiceable>& service) {
  using ImageDriver = rx::Driver<std::optional<ui::Image>>;
  return std::visit(
      [&](const auto& c) -> ImageDriver {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, ViewWithoutImage>) {
          return ImageDriver::just(std::nullopt);
        } else if constexpr (std::is_same_v<C, ViewWithLeftAlignedImage> ||
                             std::is_same_v<C, ViewWithRightAlignedImage>) {
          return ImageDriver::just(c.image);
        } else {
          return card_streams::fetchedImage(service, c.imageUrl);
        }
      },
      value);
}

} // namespace

OutlinedInformationViewModel::Output OutlinedInformationViewModel::transform(const Input& /*input*/) const {
  auto image = imageOf(viewType.value(), mediaService);
  return Output{
      rx::Driver<std::string>::just(viewType.getInfoText()),
      rx::Driver<OutlinedInformationViewType>::just(viewType),
      image,
      image.flatMapLatest([](const std::optional<ui::Image>& i) { return rx::Driver<bool>::just(!i.has_value()); }),
  };
}

} // namespace dazizo
