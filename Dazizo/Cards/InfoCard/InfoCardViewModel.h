// A server-driven info card: its record, and the view model that turns the record and the user's taps into the
// streams the card view shows and forwards.
#pragma once

#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

class InfoCardViewPresentable {
public:
  virtual ~InfoCardViewPresentable() = default;
  virtual const std::string& image() const = 0;
  virtual const std::string& message() const = 0;
  virtual const std::string& ctaTitle() const = 0;
  virtual const std::string& ctaDeeplink() const = 0;
};

class InfoCardModel final : public InfoCardViewPresentable {
public:
  /// The texts are kept as given; `ctaDeeplink` is the link as the server sent it, not yet encoded.
  InfoCardModel(std::string image, std::string message, std::string ctaTitle, std::string ctaDeeplink)
      : image_(std::move(image)), message_(std::move(message)), ctaTitle_(std::move(ctaTitle)),
        ctaDeeplink_(std::move(ctaDeeplink)) {}

  /// The address of the illustration.
  const std::string& image() const override { return image_; }
  const std::string& message() const override { return message_; }
  /// Empty when the card has no call to action.
  const std::string& ctaTitle() const override { return ctaTitle_; }
  /// Empty when the card has no call to action.
  const std::string& ctaDeeplink() const override { return ctaDeeplink_; }

private:
  std::string image_;
  std::string message_;
  std::string ctaTitle_;
  std::string ctaDeeplink_;
};

struct InfoCardViewModelInput {
  rx::Driver<rx::Unit> dismissTapped;
  rx::Driver<rx::Unit> ctaTapped;
  /// The user asked for the full message.
  rx::Driver<rx::Unit> messageExpandTrigger;
};

struct InfoCardViewModelOutput {
  /// The fetched illustration once, or an absent image when the fetch fails.
  rx::Driver<std::optional<ui::Image>> imageTrigger;
  /// The message once, then again on every expansion request.
  rx::Driver<std::string> messageTrigger;
  rx::Driver<std::string> ctaTitleTrigger;
  /// The card's message, once per dismiss tap.
  rx::Driver<std::string> dismissTrigger;
  /// The percent-encoded deep link, once per call-to-action tap.
  rx::Driver<std::string> actionButtonTapTrigger;
  /// True only when both the deep link and the title are empty.
  rx::Driver<bool> hideActionButton;
  /// Whether the illustration `imageTrigger` delivers is absent.
  rx::Driver<bool> hideImageTrigger;
};

class InfoCardViewModel {
public:
  using Input = InfoCardViewModelInput;
  using Output = InfoCardViewModelOutput;

  InfoCardViewModel(InfoCardModel model, std::shared_ptr<const UIKitMediaFetchServiceable> mediaService)
      : model(std::move(model)), mediaService(std::move(mediaService)) {}

  /// Assembles new, independent streams; nothing runs until they are subscribed (the image is fetched then).
  Output transform(const Input& input) const;

  InfoCardModel model;
  std::shared_ptr<const UIKitMediaFetchServiceable> mediaService;
};

} // namespace dazizo
