// A centred vertical stack of a 100 x 80 sample image, a coloured caption and a description line.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/Images/ZMImageView.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <string>

namespace dazizo {

class ImageLabelDescriptionView : public ui::StackView {
public:
  /// Make it with `make`, which arranges the stack.
  static std::shared_ptr<ImageLabelDescriptionView> make(const ui::Rect& frame = {});
  explicit ImageLabelDescriptionView(const ui::Rect& frame);

  /// Image, caption, caption colour and description, all replaced.
  void configure(const ui::Image& image, const std::string& label, const std::string& description, Colors color);

  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ZMLabel>& label() const { return label_; }
  const std::shared_ptr<ZMLabel>& descriptionLabel() const { return descriptionLabel_; }

private:
  void setup();

  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<ZMLabel> label_;
  std::shared_ptr<ZMLabel> descriptionLabel_;
};

} // namespace dazizo
