// A title row: a 30-point image loaded from an address, the title beside it, and a small accessory image at the
// trailing end centred on the title image.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Images/ZMImageView.h"

#include <memory>
#include <string>

namespace dazizo {

class TitleView : public ZMView {
public:
  /// Make it with `makeStyled<TitleView>(style)`; `mediaFetchService` loads the title image.
  TitleView(StyledCreation creation, const UIViewStyleable& style,
            std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService = std::make_shared<UIKitMediaFetchService>());
  void commonInit();

  /// The title, the image at `titleImage` (the placeholder until it loads or when it cannot) and the accessory.
  void configure(const std::string& title, const std::string& titleImage, const ui::Image& accessoryImage);

  const std::shared_ptr<ZMImageView>& titleImageView() const { return titleImageView_; }
  const std::shared_ptr<ZMImageView>& accessoryImageView() const { return accessoryImageView_; }
  const std::shared_ptr<ZMLabel>& titleLabel() const { return titleLabel_; }

private:
  std::shared_ptr<ZMImageView> titleImageView_;
  std::shared_ptr<ZMImageView> accessoryImageView_;
  std::shared_ptr<ZMLabel> titleLabel_;
};

} // namespace dazizo
