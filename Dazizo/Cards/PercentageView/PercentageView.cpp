#include "Dazizo/Cards/PercentageView/PercentageView.h"

#include "Dazizo/Cards/Common/NumberDescription.h"
#include "Dazizo/Formatting/NumberFormatting.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Layer.h"

#include <cmath>

namespace dazizo {

namespace {

std::shared_ptr<PaddingLabel> makePill(EQColors background) {
  auto label = makeStyled<PaddingLabel>(
      LabelStyle(Font::eq(EQFont::latoRegular, ZMFontSizes::fontSize10), Colors::mf(MFColors::foreverWhite)));
  label->setBackgroundColor(Colors::eq(background).uiColor());
  label->setText("-");
  label->setTextAlignment(ui::TextAlignment::center);
  return label;
}

std::shared_ptr<ZMView> makeBar(EQColors background) {
  auto bar = makeStyled<ZMView>();
  bar->setBackgroundColor(Colors::eq(background).uiColor());
  return bar;
}

/// The bar's own bounds with its right edge slanting down to the left by `run` points.
void maskWithSlant(ui::View& view, ui::Float run) {
  const ui::Rect b = view.bounds();
  ui::BezierPath path;
  path.moveTo({b.minX(), b.minY()});
  path.addLineTo({b.maxX(), b.minY()});
  path.addLineTo({b.maxX() - run, b.maxY()});
  path.addLineTo({b.minX(), b.maxY()});
  path.close();
  auto mask = std::make_shared<ui::ShapeLayer>();
  mask->path = path;
  view.layer()->mask = mask;
}

} // namespace

PercentageView::PercentageView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), minimumPercentLabel_(makePill(EQColors::profitGreen)),
      maximumPercentLabel_(makePill(EQColors::sellRed)), redView_(makeBar(EQColors::sellRed)),
      greenView_(makeBar(EQColors::profitGreen)), whiteView_(makeBar(EQColors::foreverWhite)) {
  maximumPercentLabel_->sizeToFit();
}

void PercentageView::commonInit() {
  ZMView::commonInit();
  addSubviews();
  layoutBars();
  layer()->cornerRadius = 4;
  layer()->masksToBounds = true;
}

void PercentageView::addSubviews() {
  for (const std::shared_ptr<ui::View>& subview : std::initializer_list<std::shared_ptr<ui::View>>{
           minimumPercentLabel_, redView_, whiteView_, greenView_, maximumPercentLabel_}) {
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(subview);
  }
}

void PercentageView::layoutBars() {
  trailingForGreenView_ =
      greenView_->trailingAnchor().constraint(maximumPercentLabel_->leadingAnchor(), -kWhiteSlantConstant);
  trailingForWhiteView_ = whiteView_->trailingAnchor().constraint(maximumPercentLabel_->leadingAnchor());
  std::vector<ui::ConstraintPtr> constraints{
      minimumPercentLabel_->topAnchor().constraint(topAnchor()),
      minimumPercentLabel_->leadingAnchor().constraint(leadingAnchor()),
      minimumPercentLabel_->bottomAnchor().constraint(bottomAnchor()),
      minimumPercentLabel_->widthAnchor().constraintEqualToConstant(45),
      maximumPercentLabel_->topAnchor().constraint(topAnchor()),
      maximumPercentLabel_->trailingAnchor().constraint(trailingAnchor()),
      maximumPercentLabel_->bottomAnchor().constraint(bottomAnchor()),
      maximumPercentLabel_->widthAnchor().constraintEqualToConstant(45),
      redView_->leadingAnchor().constraint(minimumPercentLabel_->trailingAnchor()),
      redView_->trailingAnchor().constraint(maximumPercentLabel_->leadingAnchor()),
      redView_->heightAnchor().constraintEqualToConstant(20),
      greenView_->leadingAnchor().constraint(minimumPercentLabel_->trailingAnchor()),
      trailingForGreenView_,
      whiteView_->leadingAnchor().constraint(minimumPercentLabel_->trailingAnchor()),
      trailingForWhiteView_,
      greenView_->heightAnchor().constraint(redView_->heightAnchor()),
      whiteView_->heightAnchor().constraint(redView_->heightAnchor()),
  };
  for (const auto& bar : {redView_, greenView_, whiteView_}) {
    constraints.push_back(bar->topAnchor().constraint(topAnchor()));
    constraints.push_back(bar->bottomAnchor().constraint(bottomAnchor()));
  }
  ui::LayoutConstraint::activate(constraints);
}

void PercentageView::layoutSubviews() {
  ZMView::layoutSubviews();
  maskWithSlant(*greenView_, kSlantConstant);
  maskWithSlant(*whiteView_, kSlantConstant);
}

void PercentageView::set(double value, const std::optional<std::string>& green, const std::optional<std::string>& red) {
  setTexts(value, green, red);
  setOffsets(value);
  setNeedsLayout();
  layoutIfNeeded();
}

void PercentageView::setTexts(double value, const std::optional<std::string>& green,
                              const std::optional<std::string>& red) {
  if (green && red) {
    minimumPercentLabel_->setText(*green);
    maximumPercentLabel_->setText(*red);
    return;
  }
  const double shown = !(value > 0) ? 0 : (value <= kMaximumValue ? number_format::rounded(value, 2) : kMaximumValue);
  minimumPercentLabel_->setText(number_description::plain(shown) + "%");
  maximumPercentLabel_->setText(number_description::plain(number_format::rounded(kMaximumValue - shown, 2)) + "%");
}

void PercentageView::setOffsets(double value) {
  // Not a number would reach the layout as a constant; it draws like no share at all, as its texts read.
  if (std::isnan(value)) {
    value = 0;
  }
  const ui::Float w = redView_->bounds().width();
  const ui::Float t = -(w * (kMaximumValue - value) / kMaximumValue);
  ui::Float green = t;
  ui::Float white = t + kWhiteSlantConstant;
  if (t >= 0) {
    green = -kWhiteSlantConstant;
    white = 0;
  } else if (t < kSlantConstant - w) {
    green = kSlantConstant - w;
    white = kSlantConstant - w + kWhiteSlantConstant;
  }
  if (trailingForGreenView_) {
    trailingForGreenView_->setConstant(green);
  }
  if (trailingForWhiteView_) {
    trailingForWhiteView_->setConstant(white);
  }
}

} // namespace dazizo
