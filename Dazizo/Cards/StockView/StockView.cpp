#include "Dazizo/Cards/StockView/StockView.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

namespace {

std::shared_ptr<ZMLabel> makeLabel(EQFont face, ZMFontSizes size, EQColors color, ui::TextAlignment alignment) {
  auto label = makeStyled<ZMLabel>(LabelStyle(Font::eq(face, size), Colors::eq(color)));
  label->setTextAlignment(alignment);
  label->setNumberOfLines(0);
  return label;
}

void addConstrained(ui::View& parent, const std::shared_ptr<ui::View>& child) {
  child->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent.addSubview(child);
}

} // namespace

StockView::StockView(StyledCreation creation)
    : ZMView(creation, defaultStyle()), rootStackView_(ui::View::make<BaseStackView>()),
      bookmarkControl_(makeStyled<ZMControl>(ui::Rect{}, defaultStyle())), stockInformationView_(makeStyled<ZMView>()),
      ltpInformationView_(makeStyled<ZMView>()),
      bookmarkButton_(makeStyled<ZMButton>(ButtonStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize14),
                                                       Colors::eq(EQColors::clear), Colors::eq(EQColors::labels),
                                                       Colors::eq(EQColors::greyBox)))),
      stockNameLabel_(
          makeLabel(EQFont::muliSemiBold, ZMFontSizes::fontSize16, EQColors::greyishBrown, ui::TextAlignment::left)),
      exchangeNameLabel_(
          makeLabel(EQFont::muliRegular, ZMFontSizes::fontSize12, EQColors::labels, ui::TextAlignment::left)),
      holdingsBagIcon_(ZMImageView::make()), holdingsBagCount_(makeLabel(EQFont::latoRegular, ZMFontSizes::fontSize12,
                                                                         EQColors::labels, ui::TextAlignment::left)),
      priceIndicatorImage_(ZMImageView::make()),
      currentPriceLabel_(
          makeLabel(EQFont::latoRegular, ZMFontSizes::fontSize16, EQColors::greyishBrown, ui::TextAlignment::right)),
      ltpChangeLabel_(
          makeLabel(EQFont::latoRegular, ZMFontSizes::fontSize12, EQColors::labels, ui::TextAlignment::right)) {
  rootStackView_->setDistribution(ui::StackView::Distribution::fill);
  rootStackView_->setAxis(ui::LayoutAxis::horizontal);
  bookmarkButton_->setBackgroundImage(kit_image::emptyBookmark(), ui::ControlState::normal);
  bookmarkButton_->setBackgroundImage(kit_image::filledBookmark(), ui::ControlState::selected);
  bookmarkButton_->isUserInteractionEnabled = false;
}

void StockView::commonInit() {
  ZMView::commonInit();
  layoutRoot();
  layoutBookmark();
  layoutStockInformation();
  layoutLTPInformation();
  setBackgroundColor(color(EQColors::clear));
}

void StockView::layoutRoot() {
  addSubview(rootStackView_);
  view_ext::pinEdges(*rootStackView_, *this);
}

void StockView::layoutBookmark() {
  addConstrained(*bookmarkControl_, bookmarkButton_);
  ui::LayoutConstraint::activate({
      bookmarkButton_->widthAnchor().constraintEqualToConstant(18),
      bookmarkButton_->heightAnchor().constraintEqualToConstant(18),
      bookmarkButton_->topAnchor().constraint(bookmarkControl_->topAnchor(), 2),
      bookmarkButton_->trailingAnchor().constraint(bookmarkControl_->trailingAnchor()),
      bookmarkButton_->leadingAnchor().constraint(bookmarkControl_->leadingAnchor(), 15),
  });
}

void StockView::layoutStockInformation() {
  rootStackView_->addArrangedSubview(stockInformationView_);
  stockInformationView_->widthAnchor()
      .constraintGreaterThanOrEqual(rootStackView_->widthAnchor(), 0.5)
      ->withPriority(ui::layout_priority::defaultHigh)
      ->setActive(true);
  for (const std::shared_ptr<ui::View>& v : std::initializer_list<std::shared_ptr<ui::View>>{
           stockNameLabel_, exchangeNameLabel_, holdingsBagIcon_, holdingsBagCount_}) {
    addConstrained(*stockInformationView_, v);
  }
  const auto& box = stockInformationView_;
  ui::LayoutConstraint::activate({
      stockNameLabel_->topAnchor().constraint(box->topAnchor()),
      stockNameLabel_->leadingAnchor().constraint(box->leadingAnchor()),
      stockNameLabel_->trailingAnchor().constraint(box->trailingAnchor()),
      exchangeNameLabel_->topAnchor().constraint(stockNameLabel_->bottomAnchor(), 10),
      exchangeNameLabel_->leadingAnchor().constraint(stockNameLabel_->leadingAnchor()),
      exchangeNameLabel_->bottomAnchor().constraint(box->bottomAnchor()),
      holdingsBagIcon_->topAnchor().constraint(stockNameLabel_->bottomAnchor(), 12),
      holdingsBagIcon_->leadingAnchor().constraint(exchangeNameLabel_->trailingAnchor(), 10),
      holdingsBagIcon_->widthAnchor().constraintEqualToConstant(13),
      holdingsBagIcon_->heightAnchor().constraintEqualToConstant(11),
      holdingsBagIcon_->bottomAnchor().constraint(box->bottomAnchor()),
      holdingsBagCount_->topAnchor().constraint(stockNameLabel_->bottomAnchor(), 10),
      holdingsBagCount_->leadingAnchor().constraint(holdingsBagIcon_->trailingAnchor(), 4),
      holdingsBagCount_->trailingAnchor().constraintLessThanOrEqual(box->trailingAnchor()),
      holdingsBagCount_->bottomAnchor().constraint(box->bottomAnchor()),
  });
}

void StockView::layoutLTPInformation() {
  rootStackView_->addArrangedSubview(ltpInformationView_);
  rootStackView_->addArrangedSubview(bookmarkControl_);
  ltpInformationView_->widthAnchor().constraint(rootStackView_->widthAnchor(), 0.4)->setActive(true);
  for (const std::shared_ptr<ui::View>& v :
       std::initializer_list<std::shared_ptr<ui::View>>{priceIndicatorImage_, currentPriceLabel_, ltpChangeLabel_}) {
    addConstrained(*ltpInformationView_, v);
  }
  const auto& box = ltpInformationView_;
  ui::LayoutConstraint::activate({
      priceIndicatorImage_->trailingAnchor().constraint(box->trailingAnchor()),
      priceIndicatorImage_->widthAnchor().constraintEqualToConstant(14),
      priceIndicatorImage_->heightAnchor().constraintEqualToConstant(14),
      currentPriceLabel_->leadingAnchor().constraint(box->leadingAnchor()),
      currentPriceLabel_->topAnchor().constraint(box->topAnchor()),
      currentPriceLabel_->trailingAnchor().constraint(priceIndicatorImage_->leadingAnchor(), -5),
      ltpChangeLabel_->leadingAnchor().constraint(box->leadingAnchor()),
      ltpChangeLabel_->trailingAnchor().constraint(box->trailingAnchor()),
      ltpChangeLabel_->bottomAnchor().constraint(box->bottomAnchor()),
      ltpChangeLabel_->topAnchor().constraint(currentPriceLabel_->bottomAnchor(), 10),
      priceIndicatorImage_->centerYAnchor().constraint(currentPriceLabel_->centerYAnchor()),
  });
}

void StockView::setSelectedStateForBookmarkButton(bool selected) {
  bookmarkButton_->setSelected(selected);
}

void StockView::setupHoldingsBag(const foundation::Decimal& count) {
  const bool hidden = count.isZero();
  holdingsBagIcon_->setHidden(hidden);
  holdingsBagCount_->setHidden(hidden);
  holdingsBagIcon_->ui::ImageView::setImage(kit_image::portfolio());
  holdingsBagCount_->setText(count.toString());
}

void StockView::hideLTPInformation() {
  ltpInformationView_->setHidden(true);
}

void StockView::showLTPInformation() {
  ltpInformationView_->setHidden(false);
}

void StockView::hideBookmark() {
  bookmarkControl_->setHidden(true);
}

void StockView::setupBindings() {
  disposeBag_ = rx::DisposeBag();
  std::weak_ptr<StockView> weak = std::static_pointer_cast<StockView>(shared_from_this());
  rxui::controlEvent(bookmarkControl_, ui::ControlEvents::touchUpInside)
      .asDriver()
      .drive([weak](const rx::Unit&) {
        auto self = weak.lock();
        if (!self) {
          return;
        }
        if (auto d = self->delegate.lock()) {
          d->bookmarkButtonSelected(!self->bookmarkButton_->isSelected());
        }
      })
      .disposed(disposeBag_);
}

} // namespace dazizo
