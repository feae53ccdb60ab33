// The home screen's compact message card: its record and the view model that turns it and the card's events into
// display streams.
#pragma once

#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

class SleekCardPresentable {
public:
  virtual ~SleekCardPresentable() = default;
  virtual const std::string& image() const = 0;
  virtual const std::string& message() const = 0;
  virtual const std::string& ctaTitle() const = 0;
  virtual const std::string& ctaDeeplink() const = 0;
};

class SleekCardModel final : public SleekCardPresentable {
public:
  SleekCardModel(std::string image, std::string message, std::string ctaTitle, std::string ctaDeeplink)
      : image_(std::move(image)), message_(std::move(message)), ctaTitle_(std::move(ctaTitle)),
        ctaDeeplink_(std::move(ctaDeeplink)) {}

  /// The address of the card's image.
  const std::string& image() const override { return image_; }
  const std::string& message() const override { return message_; }
  const std::string& ctaTitle() const override { return ctaTitle_; }
  /// Reported, encoded, when the call to action is tapped.
  const std::string& ctaDeeplink() const override { return ctaDeeplink_; }

private:
  std::string image_;
  std::string message_;
  std::string ctaTitle_;
  std::string ctaDeeplink_;
};

struct SleekCardViewModelInput {
  rx::Driver<rx::Unit> dismissTapped;
  /// Already debounced by the card.
  rx::Driver<rx::Unit> ctaTapped;
  /// The card finished a layout pass.
  rx::Driver<rx::Unit> layoutSubviewsCalled;
};

struct SleekCardViewModelOutput {
  rx::Driver<std::optional<ui::Image>> imageTrigger;
  /// The message after every layout pass, nothing before the first.
  rx::Driver<std::string> messageTrigger;
  rx::Driver<std::string> ctaTitleTrigger;
  rx::Driver<std::string> dismissTrigger;
  rx::Driver<std::string> actionButtonTapTrigger;
  /// True when the deep link or the title is empty.
  rx::Driver<bool> hideActionButton;
  rx::Driver<bool> hideImageTrigger;
};

class SleekCardViewModel {
public:
  using Input = SleekCardViewModelInput;
  using Output = SleekCardViewModelOutput;

  SleekCardViewModel(SleekCardModel model, std::shared_ptr<const UIKitMediaFetchServiceable> mediaService)
      : model(std::move(model)), mediaService(std::move(mediaService)) {}

  Output transform(const Input& input) const;

  SleekCardModel model;
  std::shared_ptr<const UIKitMediaFetchServiceable> mediaService;
};

} // namespace dazizo
