#include "Dazizo/Cards/Performance/CurrentValueView.h"

#include "Dazizo/Assets/ZMUIKit.h"

namespace dazizo {

namespace {

std::shared_ptr<PaddingLabel> makePill() {
  auto label = makeStyled<PaddingLabel>(
      LabelStyle(Font::eq(EQFont::latoBold, ZMFontSizes::fontSize12), Colors::mf(MFColors::foreverWhite)));
  label->setTextAlignment(ui::TextAlignment::center);
  label->sizeToFit();
  label->setBackgroundColor(color(EQColors::mainBlue));
  label->setText("-");
  label->layer()->cornerRadius = 4;
  label->layer()->masksToBounds = true;
  label->setPadding(3, 4, 3, 4);
  return label;
}

} // namespace

CurrentValueView::CurrentValueView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), pill_(makePill()), bottomImageView_(ZMImageView::make()) {
  currentValue = pill_;
  bottomImageView_->setImage(kit_image::bottomPinVector(), /*withAnimation=*/true);
  bottomImageView_->contentMode = ui::ContentMode::scaleAspectFit;
}

void CurrentValueView::commonInit() {
  ZMView::commonInit();
  for (const std::shared_ptr<ui::View>& subview :
       std::initializer_list<std::shared_ptr<ui::View>>{bottomImageView_, pill_}) {
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(subview);
  }
  ui::LayoutConstraint::activate({
      bottomImageView_->bottomAnchor().constraint(bottomAnchor()),
      bottomImageView_->centerXAnchor().constraint(pill_->centerXAnchor()),
      pill_->bottomAnchor().constraint(bottomImageView_->topAnchor()),
      pill_->centerXAnchor().constraint(centerXAnchor()),
  });
}

} // namespace dazizo
