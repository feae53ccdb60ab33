#include "Dazizo/BaseViews/LabelWithFirstBaseLineBullet.h"

#include "platform/ui/LayoutConstraint.h"

namespace dazizo {

namespace {
constexpr ui::Float kBulletSize = 5;
}

LabelWithFirstBaseLineBullet::LabelWithFirstBaseLineBullet(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CustomTableViewCell(style, std::move(reuseIdentifier)), containerView_(makeStyled<ZMView>()),
      label_(makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12),
                                            Colors::mf(MFColors::greyishBrown), Colors::mf(MFColors::clear)))),
      bullet_(makeStyled<ZMView>()) {
  buildHierarchy();
}

void LabelWithFirstBaseLineBullet::buildHierarchy() {
  label_->setNumberOfLines(0);
  label_->setTextAlignment(ui::TextAlignment::left);
  bullet_->layer()->cornerRadius = kBulletSize / 2;
  bullet_->setBackgroundColor(Colors::eq(EQColors::softBlue).uiColor());

  containerView_->addSubview(bullet_);
  containerView_->addSubview(label_);
  contentView()->addSubview(containerView_);
  for (ui::View* view : std::initializer_list<ui::View*>{containerView_.get(), label_.get(), bullet_.get()}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  const ui::Float halfFont = label_->font().pointSize() / 2;
  ui::LayoutConstraint::activate({
      bullet_->heightAnchor().constraintEqualToConstant(kBulletSize),
      bullet_->widthAnchor().constraint(bullet_->heightAnchor()),
      bullet_->leadingAnchor().constraint(containerView_->leadingAnchor()),
      bullet_->firstBaselineAnchor().constraint(label_->firstBaselineAnchor(), -halfFont),
      label_->topAnchor().constraint(containerView_->topAnchor(), 3),
      label_->bottomAnchor().constraint(containerView_->bottomAnchor(), -3),
      label_->leadingAnchor().constraint(bullet_->trailingAnchor(), 10),
      label_->trailingAnchor().constraint(containerView_->trailingAnchor()),
      containerView_->topAnchor().constraint(contentView()->topAnchor()),
      containerView_->bottomAnchor().constraint(contentView()->bottomAnchor()),
      containerView_->leadingAnchor().constraint(contentView()->leadingAnchor()),
      containerView_->trailingAnchor().constraint(contentView()->trailingAnchor()),
  });
}

void LabelWithFirstBaseLineBullet::prepareForReuse() {
  CustomTableViewCell::prepareForReuse();
  disposeBag_ = rx::DisposeBag();
}

void LabelWithFirstBaseLineBullet::configure(const std::string& text) {
  label_->setText(text);
}

} // namespace dazizo
