#include "Dazizo/Cards/Performance/PerformanceView.h"

#include "Dazizo/Cards/Common/NumberDescription.h"
#include "Dazizo/Corners/CornersAndBorders.h"
#include "platform/foundation/NumberFormatter.h"
#include "platform/ui/ViewAnimation.h"

#include <cmath>

namespace dazizo {

namespace {

std::shared_ptr<PaddingLabel> makeTag(ui::Float inset) {
  auto label = makeStyled<PaddingLabel>(LabelStyle(Font::eq(EQFont::latoRegular, ZMFontSizes::fontSize10),
                                                   Colors::mf(MFColors::foreverWhite), Colors::mf(MFColors::clear)));
  label->setTextAlignment(ui::TextAlignment::center);
  label->sizeToFit();
  label->setBackgroundColor(color(EQColors::foreverGreyishBrown));
  label->setText("-");
  label->setPadding(inset);
  return label;
}

} // namespace

std::optional<std::string> performance_text::tagText(double value) {
  foundation::NumberFormatter formatter;
  formatter.setNumberStyle(foundation::NumberFormatter::Style::decimal);
  formatter.setMinimumFractionDigits(2);
  formatter.setMaximumFractionDigits(2);
  formatter.setLocale(foundation::Locale::current());
  return formatter.string(value);
}

PerformanceView::PerformanceView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), minimumLabel_(makeTag(kEdgeInset)), maximumLabel_(makeTag(kEdgeInset)),
      lineView_(makeStyled<ZMView>()), currentValueView_(makeStyled<CurrentValueView>()) {
  lineView_->setBackgroundColor(color(EQColors::lines));
}

PerformanceView::PerformanceView(StyledCreation creation, double minimum, double maximum)
    : PerformanceView(creation, UIViewStyle(Colors::mf(MFColors::white))) {
  minimumValue_ = minimum;
  maximumValue_ = maximum;
  writeTags();
}

void PerformanceView::commonInit() {
  ZMView::commonInit();
  addSubviews();
  leadingConstraint_ = currentValueView_->leadingAnchor().constraint(lineView_->leadingAnchor(), 0);
  ui::LayoutConstraint::activate({
      minimumLabel_->leadingAnchor().constraint(leadingAnchor()),
      minimumLabel_->centerYAnchor().constraint(centerYAnchor()),
      minimumLabel_->widthAnchor().constraintGreaterThanOrEqualToConstant(15)->withPriority(
          ui::layout_priority::defaultHigh),
      minimumLabel_->widthAnchor().constraintLessThanOrEqualToConstant(100)->withPriority(
          ui::layout_priority::defaultHigh),
      maximumLabel_->trailingAnchor().constraint(trailingAnchor()),
      maximumLabel_->centerYAnchor().constraint(centerYAnchor()),
      maximumLabel_->widthAnchor().constraintGreaterThanOrEqualToConstant(15)->withPriority(
          ui::layout_priority::defaultHigh),
      maximumLabel_->widthAnchor().constraintLessThanOrEqualToConstant(100)->withPriority(
          ui::layout_priority::defaultHigh),
      lineView_->heightAnchor().constraintEqualToConstant(kLineHeight),
      lineView_->centerYAnchor().constraint(minimumLabel_->centerYAnchor()),
      lineView_->leadingAnchor().constraint(minimumLabel_->trailingAnchor()),
      lineView_->trailingAnchor().constraint(maximumLabel_->leadingAnchor()),
      currentValueView_->bottomAnchor().constraint(lineView_->topAnchor(), kEdgeInset),
      leadingConstraint_,
  });
}

void PerformanceView::addSubviews() {
  for (const std::shared_ptr<ui::View>& subview :
       std::initializer_list<std::shared_ptr<ui::View>>{minimumLabel_, maximumLabel_, lineView_, currentValueView_}) {
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(subview);
  }
}

void PerformanceView::set(double minimum, double maximum) {
  minimumValue_ = minimum;
  maximumValue_ = maximum;
  writeTags();
}

void PerformanceView::writeTags() {
  minimumLabel_->setText(performance_text::tagText(minimumValue_).value_or("-"));
  maximumLabel_->setText(performance_text::tagText(maximumValue_).value_or("-"));
}

ui::Float PerformanceView::markerPoint(double value) const {
  const double low = minimumValue_;
  const double high = maximumValue_;
  const double width = lineView_->bounds().width();
  if (high - low == 0 || value < low) {
    return 0;
  }
  if (value > high) {
    return width;
  }
  const double point = std::abs((value - low) * width / (high - low));
  // Not a number (a non-finite end) would reach the layout as a constant: the marker stays at the start.
  return std::isfinite(point) ? point : 0;
}

void PerformanceView::set(double value, bool animated, const std::optional<std::string>& displayableValue) {
  if (leadingConstraint_) {
    leadingConstraint_->setConstant(markerPoint(value) - currentValueView_->bounds().width());
  }
  currentValueView_->currentValue->setText(displayableValue.value_or(number_description::plain(value)));
  if (!animated) {
    layoutIfNeeded();
    return;
  }
  std::weak_ptr<ui::View> weak = std::static_pointer_cast<ui::View>(shared_from_this());
  ui::View::animate(1.2, [weak] {
    if (auto self = weak.lock()) {
      self->layoutIfNeeded();
    }
  });
}

void PerformanceView::layoutSubviews() {
  ZMView::layoutSubviews();
  view_ext::roundCorners(*minimumLabel_, {ZMRectCorners::topLeft, ZMRectCorners::bottomLeft}, kLineHeight);
  view_ext::roundCorners(*maximumLabel_, {ZMRectCorners::topRight, ZMRectCorners::bottomRight}, kLineHeight);
}

} // namespace dazizo
