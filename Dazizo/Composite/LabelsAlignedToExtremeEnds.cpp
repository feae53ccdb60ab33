#include "Dazizo/Composite/LabelsAlignedToExtremeEnds.h"

#include "Dazizo/Overlays/ToastView.h"
#include "platform/ui/GestureRecognizer.h"

namespace dazizo {

namespace {

LabelsToTheExtremeEndsStyle copyOf(const LabelsToTheExtremeEndsStyleable& style) {
  return LabelsToTheExtremeEndsStyle(style.leftLabelStyle(), style.rightLabelStyle(), style.alignment(),
                                     style.seperationStyle(), style.insets());
}

} // namespace

LabelsAlignedToExtremeEnds::LabelsAlignedToExtremeEnds(StyledCreation creation,
                                                       const LabelsToTheExtremeEndsStyleable& style,
                                                       std::optional<ui::Image> image,
                                                       std::function<void()> onTapOfCell)
    : ZMView(creation, UIViewStyle(Colors::eq(EQColors::white))), stackView_(std::make_shared<BaseStackView>()),
      leftLabel_(makeStyled<PaddingLabel>(style.leftLabelStyle())),
      rightLabel_(makeStyled<PaddingLabel>(style.rightLabelStyle())),
      onTapOfCell_(std::move(onTapOfCell)),
      lineView_(makeStyled<ZMView>()), style_(copyOf(style)), image_(std::move(image)) {}

LabelsAlignedToExtremeEnds::LabelsAlignedToExtremeEnds(StyledCreation creation, const UIViewStyleable&)
    : ZMView(creation, UIViewStyle(Colors::eq(EQColors::white))), stackView_(std::make_shared<BaseStackView>()),
      lineView_(makeStyled<ZMView>()) {}

void LabelsAlignedToExtremeEnds::commonInit() {
  ZMView::commonInit();
  stackView_->setAxis(ui::LayoutAxis::horizontal);
  stackView_->setAlignment(ui::StackView::Alignment::center);
  stackView_->setSpacing(3);
  stackView_->setDistribution(ui::StackView::Distribution::fill);
  lineView_->setBackgroundColor(Colors::eq(EQColors::greyBox).uiColor());
  if (style_) {
    build();
  }
}

void LabelsAlignedToExtremeEnds::build() {
  if (image_) {
    rightImage_ = ZMImageView::make();
    rightImage_->setImage(*image_, true);
  }
  leftLabel_->setContentHuggingPriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  leftLabel_->setTextAlignment(ui::TextAlignment::left);
  rightLabel_->setTextAlignment(ui::TextAlignment::right);
  const ui::EdgeInsets insets = style_->insets();
  for (const auto& label : {leftLabel_, rightLabel_}) {
    label->setPadding(insets.top, insets.left, insets.bottom, insets.right);
  }
  cellSeperator_ = style_->seperationStyle();
  addSubview(stackView_);
  if (rightImage_) {
    addSubview(rightImage_);
  }
  if (cellSeperator_ == CellDifferentiator::line) {
    addSubview(lineView_);
  }
  stackView_->addArrangedSubview(leftLabel_);
  stackView_->addArrangedSubview(rightLabel_);
  layOut();
  if (cellSeperator_ == CellDifferentiator::background) {
    setBackgroundColor(Colors::eq(EQColors::greyBox).uiColor());
  }
  switch (style_->alignment()) {
  case Alignment::left:
    rightLabel_->setHidden(true);
    break;
  case Alignment::right:
    leftLabel_->setHidden(true);
    break;
  case Alignment::both:
    break;
  }
}

void LabelsAlignedToExtremeEnds::layOut() {
  stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({stackView_->topAnchor().constraint(topAnchor()),
                                  stackView_->bottomAnchor().constraint(bottomAnchor()),
                                  stackView_->leadingAnchor().constraint(leadingAnchor(), 10)});
  if (rightImage_) {
    rightImage_->setTranslatesAutoresizingMaskIntoConstraints(false);
    rightImage_->contentMode = ui::ContentMode::scaleAspectFit;
    ui::LayoutConstraint::activate({
        rightImage_->widthAnchor().constraintEqualToConstant(12),
        rightImage_->centerYAnchor().constraint(centerYAnchor()),
        rightImage_->trailingAnchor().constraint(trailingAnchor(), -2),
        stackView_->trailingAnchor().constraint(rightImage_->leadingAnchor(), -4),
    });
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    std::weak_ptr<LabelsAlignedToExtremeEnds> weak =
        std::static_pointer_cast<LabelsAlignedToExtremeEnds>(shared_from_this());
    tap->addTarget(this, [weak](ui::GestureRecognizer&) {
      if (auto self = weak.lock()) {
        self->copyText();
      }
    });
    addGestureRecognizer(tap);
  } else {
    stackView_->trailingAnchor().constraint(trailingAnchor(), -10)->setActive(true);
  }
  if (cellSeperator_ == CellDifferentiator::line) {
    lineView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({lineView_->topAnchor().constraint(stackView_->bottomAnchor()),
                                    lineView_->leadingAnchor().constraint(leadingAnchor()),
                                    lineView_->trailingAnchor().constraint(trailingAnchor()),
                                    lineView_->heightAnchor().constraintEqualToConstant(1)});
  }
}

void LabelsAlignedToExtremeEnds::setValues(const LabelsAlignedToExtremeEndsPresentable& presentable) {
  if (leftLabel_) {
    leftLabel_->setText(presentable.leftString());
  }
  if (rightLabel_) {
    rightLabel_->setText(presentable.rightString());
  }
}

void LabelsAlignedToExtremeEnds::copyText() {
  if (onTapOfCell_) {
    onTapOfCell_();
    return;
  }
  if (!rightLabel_ || rightLabel_->text().empty()) {
    return;
  }
  copyToClipBoard(*this, rightLabel_->text());
}

} // namespace dazizo
