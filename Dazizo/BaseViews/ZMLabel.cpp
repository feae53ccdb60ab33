#include "Dazizo/BaseViews/ZMLabel.h"

#include "Dazizo/Formatting/StringValidation.h"
#include "platform/foundation/Check.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ZMLabel::ZMLabel(StyledCreation, const LabelStyleable& style)
    : ui::Label(ui::Rect{}), style_(LabelStyle(style.customFont(), style.foregroundColor(), style.backgroundColor())) {}

ZMLabel::ZMLabel(StyledCreation, const ui::AttributedString& element, const ui::Rect& frame) : ui::Label(frame) {
  setAttributedText(element);
}

void ZMLabel::commonInit() {
  if (!style_) {
    return;
  }
  applyStyle(*style_);
  isAccessibilityElement = true;
  accessibilityTraits = ui::AccessibilityTraits::none;
  adjustsFontForContentSizeCategory = true;
  setNumberOfLines(0);
  setLineBreakMode(ui::LineBreakMode::byWordWrapping);
}

void ZMLabel::applyStyle(const LabelStyleable& style) {
  DUDUV_DCHECK_MAIN_THREAD();
  setTextColor(style.foregroundColor().uiColor());
  setFont(style.customFont().uiFont());
  setBackgroundColor(style.backgroundColor().uiColor());
  layer()->opacity = 1.0;
  setClipsToBounds(true);
}

void ZMLabel::transitionSmoothly(const std::string& text) {
  std::weak_ptr<ZMLabel> weak = std::static_pointer_cast<ZMLabel>(sharedView());
  ui::View::transition(sharedView(), 0.3, ui::AnimationOptions::transitionCrossDissolve, [weak, text] {
    if (auto label = weak.lock()) {
      label->setText(text);
    }
  });
}

void ZMLabel::setTextOrRemoveFromSuperViewIfNill(const std::optional<std::string>& text) {
  if (text) {
    setText(*text);
  } else {
    removeFromSuperview();
  }
}

void ZMLabel::enableMasking(const rx::Driver<bool>& isMasked) {
  DUDUV_DCHECK_MAIN_THREAD();
  static const std::string kMask = "******";
  const auto self = std::static_pointer_cast<ZMLabel>(sharedView());
  const auto texts = rxui::attributedTextChanges(self)
                         .startWith(attributedText())
                         .asDriverOrEmpty()
                         .distinctUntilChanged([](const ui::AttributedString& a, const ui::AttributedString& b) {
                           return a.string() == b.string();
                         })
                         .filter([](const ui::AttributedString& text) {
                           return text.string() != kMask && string_ext::matchesRegex(text.string(), "[0-9]");
                         });
  std::weak_ptr<ZMLabel> weak = self;
  rx::combineLatest(
      isMasked.distinctUntilChanged(), texts,
      [](const bool& masked, const ui::AttributedString& text) { return masked ? ui::AttributedString(kMask) : text; })
      .drive([weak](const ui::AttributedString& shown) {
        if (auto label = weak.lock()) {
          label->setAttributedText(shown);
        }
      })
      .disposed(maskableDisposeBag);
}

void ZMLabel::disableMasking() {
  maskableDisposeBag = rx::DisposeBag();
}

rx::Binder<ui::Color> ZMLabel::textColorBinder() {
  return rx::Binder<ui::Color>(std::static_pointer_cast<ZMLabel>(sharedView()),
                               [](ZMLabel& label, const ui::Color& color) { label.setTextColor(color); });
}

} // namespace dazizo
