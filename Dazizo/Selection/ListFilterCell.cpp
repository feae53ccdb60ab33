#include "Dazizo/Selection/ListFilterCell.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ListFilterCell::ListFilterCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CustomTableViewCell(style, std::move(reuseIdentifier)), checkMarkIcon_(ZMImageView::make()),
      headerLabel_(makeStyled<ZMLabel>(
          LabelStyle(Font::eq(EQFont::muliRegular, ZMFontSizes::fontSize14), Colors::eq(EQColors::greyishBrown)))),
      lineSeparatorView_(makeStyled<LineSeparatorView>()) {}

void ListFilterCell::commonInit() {
  if (built_) {
    return;
  }
  built_ = true;
  checkMarkIcon_->setImage(kit_image::blueTick(), false);
  checkMarkIcon_->contentMode = ui::ContentMode::scaleAspectFit;
  const auto& content = contentView();
  view_ext::addSubViews(*content, {headerLabel_, lineSeparatorView_, checkMarkIcon_});
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{headerLabel_, lineSeparatorView_,
                                                                          checkMarkIcon_}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  ui::LayoutConstraint::activate({
      headerLabel_->topAnchor().constraint(content->topAnchor(), 15),
      headerLabel_->leadingAnchor().constraint(content->leadingAnchor(), 15),
      headerLabel_->trailingAnchor().constraint(content->trailingAnchor(), -15),
      lineSeparatorView_->leadingAnchor().constraint(content->leadingAnchor()),
      lineSeparatorView_->trailingAnchor().constraint(content->trailingAnchor()),
      lineSeparatorView_->bottomAnchor().constraint(content->bottomAnchor()),
      headerLabel_->bottomAnchor().constraint(lineSeparatorView_->topAnchor(), -15),
      checkMarkIcon_->widthAnchor().constraintEqualToConstant(21),
      checkMarkIcon_->heightAnchor().constraintEqualToConstant(15),
      checkMarkIcon_->trailingAnchor().constraint(content->trailingAnchor(), -15),
      checkMarkIcon_->centerYAnchor().constraint(content->centerYAnchor()),
  });
}

void ListFilterCell::layoutSubviews() {
  commonInit();
  CustomTableViewCell::layoutSubviews();
}

void ListFilterCell::bind(const ListFilterCellOutput& output) {
  std::weak_ptr<ListFilterCell> weak = std::static_pointer_cast<ListFilterCell>(shared_from_this());
  output.isDefault
      .drive([weak](const bool& isDefault) {
        if (auto cell = weak.lock()) {
          cell->setBackgroundColor((isDefault ? Colors::eq(EQColors::greyBox) : Colors::eq(EQColors::clear)).uiColor());
          cell->checkMarkIcon_->setHidden(!isDefault);
        }
      })
      .disposed(disposeBag_);
  output.headerTxt.map([](const std::string& text) { return std::optional<std::string>(text); })
      .drive(rxui::text(headerLabel_))
      .disposed(disposeBag_);
}

void ListFilterCell::prepareForReuse() {
  CustomTableViewCell::prepareForReuse();
  disposeBag_ = rx::DisposeBag();
}

} // namespace dazizo
