#include "Dazizo/Buttons/ZMButton.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "platform/foundation/Check.h"

namespace dazizo {

namespace {
constexpr ui::Float kCornerRadius = 5;

/// A white title would turn dark grey in dark mode; the forever-white of the same palette stays light.
Colors titleColorKeepingWhiteLight(Colors color) {
  if (color == Colors::mf(MFColors::white)) {
    return Colors::mf(MFColors::foreverWhite);
  }
  if (color == Colors::eq(EQColors::white)) {
    return Colors::eq(EQColors::foreverWhite);
  }
  return color;
}
} // namespace

ButtonStyle ZMButton::defaultStyle() {
  const Colors background = Colors::eq(EQColors::backgroundColor);
  return ButtonStyle(Font::eq(EQFont::latoBold, ZMFontSizes::fontSize8), background, background, background);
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
          button->buttonTapped();
        }
      },
      ui::ControlEvents::touchUpInside);
  applyStyle(style_);
  isAccessibilityElement = true;
  accessibilityTraits = ui::AccessibilityTraits::button;
  titleLabel()->adjustsFontForContentSizeCategory = true;
  adjustsImageSizeForAccessibilityContentSizeCategory = true;
}

void ZMButton::buttonTapped() {
  if (!impactGenerator_) {
    impactGenerator_ = std::make_unique<device::ImpactFeedbackGenerator>(device::ImpactFeedbackStyle::light);
  }
  impactGenerator_->impactOccurred();
  didTapButton();
}

void ZMButton::applyStyle(const ButtonStyleable& style) {
  DUDUV_DCHECK_MAIN_THREAD();
  setTitleColor(titleColorKeepingWhiteLight(style.titleTextColor()).uiColor());
  titleLabel()->setFont(style.customFont().uiFont());
  setBackgroundColor(style.backgroundColor().uiColor());
  const auto border = style.borderColor();
  layer()->borderWidth = border ? 1 : 0;
  if (border) {
    layer()->borderColor = border->uiColor().resolvedColor(traitCollection());
  }
}

void ZMButton::setEnabled(bool enabled) {
  ui::Button::setEnabled(enabled);
  setBackgroundColor((enabled ? style_.backgroundColor() : style_.disabledColor()).uiColor());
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

void ZMButton::traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) {
  ui::Button::traitCollectionDidChange(previous);
  if (const auto border = style_.borderColor()) {
    layer()->borderColor = border->uiColor().resolvedColor(traitCollection());
  }
}

bool ZMButton::pointInside(ui::Point point) const {
  const ui::Rect b = bounds();
  const ui::Float margin = increasedTapArea_;
  return ui::Rect{{b.origin.x - margin, b.origin.y - margin}, {b.size.width + 2 * margin, b.size.height + 2 * margin}}
      .contains(point);
}

void ZMButton::setDisabledStateWithInfoIcon() {
  setImageEdgeInsets({0, 10, 0, 0});
  setBackgroundColor(Colors::mf(MFColors::coolGrey).uiColor());
  const ui::Color foreverWhite = Colors::mf(MFColors::foreverWhite).uiColor();
  setTintColor(foreverWhite);
  setTitleColor(foreverWhite);
  layer()->borderColor = Colors::mf(MFColors::coolGrey).uiColor().resolvedColor(traitCollection());
  setSemanticContentAttribute(ui::SemanticContentAttribute::forceRightToLeft);
  setImage(kit_image::infoIcon());
}

rx::Binder<ButtonStyle> ZMButton::styleBinder() {
  return rx::Binder<ButtonStyle>(std::static_pointer_cast<ZMButton>(sharedView()),
                                 [](ZMButton& button, const ButtonStyle& style) { button.applyStyle(style); });
}

} // namespace dazizo
