#include "Dazizo/Buttons/ZMButton.h"

#include "platform/foundation/Check.h"

namespace dazizo {

namespace {
constexpr ui::Float kCornerRadius = 5;
}

ZMButton::ZMButton(StyledCreation, const ButtonStyleable& style, ResizableMetric resizableMetric)
    : ui::Button(ui::Rect{{0, 0}, {1, 1}}), style_(style.customFont(), style.backgroundColor(), style.titleTextColor(),
                                                   style.disabledColor(), style.borderColor()),
      resizableMetric_(resizableMetric) {}

void ZMButton::commonInit() {
  layer()->cornerRadius = kCornerRadius;
  setClipsToBounds(true);
  titleLabel()->setLineBreakMode(ui::LineBreakMode::byWordWrapping);
  titleLabel()->setNumberOfLines(0);
  titleLabel()->setTextAlignment(ui::TextAlignment::center);
  std::weak_ptr<ZMButton> weak = std::static_pointer_cast<ZMButton>(sharedView());
  addAction(
      [weak](ui::Control&) {
        if (auto button = weak.lock()) {
          button->didTapButton();
        }
      },
      ui::ControlEvents::touchUpInside);
  applyStyle(style_);
  isAccessibilityElement = true;
  accessibilityTraits = ui::AccessibilityTraits::button;
  titleLabel()->adjustsFontForContentSizeCategory = true;
  adjustsImageSizeForAccessibilityContentSizeCategory = true;
}

void ZMButton::applyStyle(const ButtonStyleable& style) {
  DUDUV_DCHECK_MAIN_THREAD();
  setTitleColor(style.titleTextColor().uiColor());
  titleLabel()->setFont(style.customFont().uiFont());
  setBackgroundColor(style.backgroundColor().uiColor());
  const auto border = style.borderColor();
  layer()->borderWidth = border ? 1 : 0;
  if (border) {
    layer()->borderColor = border->uiColor();
  }
}

ui::Size ZMButton::intrinsicContentSize() const {
  const ui::EdgeInsets insets = contentEdgeInsets();
  const ui::AttributedString title = titleLabel()->attributedText();
  if (resizableMetric_ == ResizableMetric::height) {
    const ui::Float width = bounds().size.width - insets.left - insets.right;
    const ui::Size fitted = title.boundingRect({std::max<ui::Float>(width, 1), 0}).size;
    return {bounds().size.width, fitted.height + insets.top + insets.bottom};
  }
  const ui::Size fitted = title.boundingRect({0, 0}).size;
  return {fitted.width + insets.left + insets.right, bounds().size.height};
}

void ZMButton::layoutSubviews() {
  ui::Button::layoutSubviews();
  titleLabel()->setPreferredMaxLayoutWidth(frame().size.width);
}

} // namespace dazizo
