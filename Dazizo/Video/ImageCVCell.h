// A collection cell that shows one image, given directly or loaded from an address with a default image, inside
// a rounded, bordered content area.
#pragma once

#include "Dazizo/Cells/CustomCollectionViewCell.h"
#include "Dazizo/Images/ZMImageView.h"
#include "platform/foundation/URL.h"

#include <memory>
#include <string>

namespace dazizo {

class ImageCVCell : public CustomCollectionViewCell {
public:
  ImageCVCell();

  /// Removes the image.
  void prepareForReuse() override;
  void didMoveToSuperview() override;
  void layoutSubviews() override;

  void configureWithImage(const ui::Image& image);
  /// Loads the address (no session token, cross-dissolving), showing `defaultImage` when nothing comes.
  void configureWithImageUrlString(const std::string& urlString, const ui::Image& defaultImage);
  void configureWithImageUrl(const foundation::URL& url, const ui::Image& defaultImage);

  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }

private:
  /// The image view joins the cell itself (not its content view) once the cell is shared.
  void attachImageView();

  std::shared_ptr<ZMImageView> imageView_;
};

} // namespace dazizo
