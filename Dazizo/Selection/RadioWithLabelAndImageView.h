// One row of a single-choice list: a radio button, a label and, in the full form, a small text logo after the
// label and a 30-point image near the trailing edge. The owner decides which row is selected.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Selection/RadioButtonView.h"

#include <memory>
#include <string>

namespace dazizo {

class RadioWithLabelAndImageView : public ZMView {
public:
  /// The full form, or with `radioAndLabelOnly` the radio and the label under a row-wide tap target. Make it with
  /// `makeStyled<RadioWithLabelAndImageView>(labelStyle, radioAndLabelOnly)`; `mediaFetchService` loads both
  /// images.
  RadioWithLabelAndImageView(
      StyledCreation creation, const LabelStyleable& labelStyle, bool radioAndLabelOnly = false,
      std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService = std::make_shared<UIKitMediaFetchService>());
  void commonInit();

  /// The text, the image (the placeholder when it cannot be loaded) and the text logo (blank when it cannot).
  void update(const std::string& description, const std::string& imageString, const std::string& textLogoString);
  /// Selected: the radio's dot and the label in bold; deselected: no dot and the creation style.
  void setSelection(bool value);

  const std::shared_ptr<ZMLabel>& label() const { return label_; }
  /// The row-wide tap target of the radio-and-label form (never placed in the full form).
  const std::shared_ptr<ZMControl>& tapTrigger() const { return tapTrigger_; }
  const std::shared_ptr<RadioButtonView>& radioButton() const { return radioButton_; }
  const std::shared_ptr<ZMImageView>& image() const { return image_; }
  const std::shared_ptr<ZMImageView>& textLogoImage() const { return textLogoImage_; }

private:
  void addConstraints();

  LabelStyle labelStyle_;
  bool radioWithLabelOnly_;
  std::shared_ptr<RadioButtonView> radioButton_;
  std::shared_ptr<ZMImageView> image_;
  std::shared_ptr<ZMLabel> label_;
  std::shared_ptr<ZMImageView> textLogoImage_;
  std::shared_ptr<ZMControl> tapTrigger_;
};

} // namespace dazizo
