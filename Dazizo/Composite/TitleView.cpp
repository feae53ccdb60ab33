#include "Dazizo/Composite/TitleView.h"

#include "Dazizo/Assets/ZMUIKit.h"

namespace dazizo {

TitleView::TitleView(StyledCreation creation, const UIViewStyleable& style,
                     std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService)
    : ZMView(creation, style), titleImageView_(ZMImageView::make(std::move(mediaFetchService))),
      accessoryImageView_(ZMImageView::make(std::make_shared<UIKitMediaFetchService>(),
                                            ZMImageView::ViewType::squircle)),
      titleLabel_(makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12),
                                                 Colors::mf(MFColors::dark), Colors::mf(MFColors::clear)))) {}

void TitleView::commonInit() {
  ZMView::commonInit();
  titleImageView_->contentMode = ui::ContentMode::scaleAspectFit;
  accessoryImageView_->contentMode = ui::ContentMode::scaleAspectFit;
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{titleImageView_, titleLabel_,
                                                                          accessoryImageView_}) {
    addSubview(view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  ui::LayoutConstraint::activate({
      titleImageView_->topAnchor().constraint(topAnchor(), 10),
      titleImageView_->leadingAnchor().constraint(leadingAnchor(), 15),
      titleImageView_->widthAnchor().constraintEqualToConstant(30),
      titleImageView_->heightAnchor().constraintEqualToConstant(30),
      titleLabel_->topAnchor().constraint(topAnchor(), 10),
      titleLabel_->leadingAnchor().constraint(titleImageView_->trailingAnchor(), 10),
      titleLabel_->heightAnchor().constraintGreaterThanOrEqualToConstant(30),
      titleLabel_->bottomAnchor().constraint(bottomAnchor(), -10),
      accessoryImageView_->trailingAnchor().constraint(trailingAnchor(), -10),
      accessoryImageView_->widthAnchor().constraintEqualToConstant(8),
      accessoryImageView_->heightAnchor().constraintEqualToConstant(14),
      accessoryImageView_->centerYAnchor().constraint(titleImageView_->centerYAnchor()),
      accessoryImageView_->leadingAnchor().constraint(titleLabel_->trailingAnchor(), 10),
  });
}

void TitleView::configure(const std::string& title, const std::string& titleImage, const ui::Image& accessoryImage) {
  titleLabel_->setText(title);
  titleImageView_->setImage(titleImage, false, kit_image::placeholder(), false);
  accessoryImageView_->setImage(accessoryImage, false);
}

} // namespace dazizo
