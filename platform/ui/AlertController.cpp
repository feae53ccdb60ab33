#include "platform/ui/AlertController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <algorithm>
#include <cstdio>

namespace ui {

namespace {

constexpr Float kAlertWidth = 270;
constexpr Float kAlertButtonHeight = 44;
constexpr Float kSheetButtonHeight = 57;
constexpr Float kSheetMargin = 8;
constexpr Float kFieldHeight = 28;

Color cardColor() {
  return Color::dynamic(Color::white(0.97), Color::rgb255(44, 44, 46));
}

Color actionColor(AlertActionStyle style) {
  return style == AlertActionStyle::destructive ? Color::systemRed() : Color::systemBlue();
}

/// The alert's or sheet's own view: a dimmed backdrop and the card(s), laid out by hand in `layoutSubviews`.
class AlertRootView : public View {
public:
  AlertControllerStyle style = AlertControllerStyle::alert;
  std::shared_ptr<View> card = View::make();
  std::shared_ptr<View> cancelCard = View::make();
  std::shared_ptr<Label> title, message;
  std::vector<std::shared_ptr<TextField>> fields;
  std::vector<std::shared_ptr<Button>> buttons;
  std::shared_ptr<Button> cancelButton;

  /// Puts the cards in (once the view is owned by a shared pointer).
  void install() {
    setBackgroundColor(Color::black().withAlphaComponent(0.4));
    for (const auto& c : {card, cancelCard}) {
      c->setBackgroundColor(cardColor());
      c->layer()->cornerRadius = 13;
      c->setClipsToBounds(true);
      addSubview(c);
    }
  }

  void layoutSubviews() override {
    View::layoutSubviews();
    const Rect area = bounds();
    const Float width = style == AlertControllerStyle::alert ? kAlertWidth : area.width() - 2 * kSheetMargin;
    Float y = placeTexts(width);
    const bool sideBySide = style == AlertControllerStyle::alert && buttons.size() == 2 && !cancelButton;
    const Float buttonHeight = style == AlertControllerStyle::alert ? kAlertButtonHeight : kSheetButtonHeight;
    std::vector<std::shared_ptr<Button>> stacked = buttons;
    if (cancelButton && style == AlertControllerStyle::alert) {
      // In an alert the cancel action sits with the others: beside a single action, else at the bottom.
      stacked.push_back(cancelButton);
    }
    if (sideBySide || (style == AlertControllerStyle::alert && stacked.size() == 2)) {
      stacked[0]->setFrame(Rect(0, y + 0.5, width / 2 - 0.25, buttonHeight));
      stacked[1]->setFrame(Rect(width / 2 + 0.25, y + 0.5, width / 2 - 0.25, buttonHeight));
      y += buttonHeight + 0.5;
    } else {
      for (const auto& b : stacked) {
        b->setFrame(Rect(0, y + 0.5, width, buttonHeight));
        y += buttonHeight + 0.5;
      }
    }
    if (style == AlertControllerStyle::alert) {
      // Centred in the part of the window the keyboard leaves free.
      const Keyboard& keyboard = Keyboard::shared();
      const Float freeHeight = keyboard.isVisible() ? std::min(area.height(), keyboard.frame().minY()) : area.height();
      card->setFrame(Rect((area.width() - width) / 2, std::max<Float>(0, (freeHeight - y) / 2), width, y));
      cancelCard->setHidden(true);
      return;
    }
    // The sheet sits above the bottom safe area; the cancel action is a card of its own below the others.
    Float bottom = area.maxY() - std::max<Float>(safeAreaInsets().bottom, kSheetMargin);
    cancelCard->setHidden(!cancelButton);
    if (cancelButton) {
      cancelButton->setFrame(Rect(0, 0, width, kSheetButtonHeight));
      cancelCard->setFrame(Rect(kSheetMargin, bottom - kSheetButtonHeight, width, kSheetButtonHeight));
      bottom -= kSheetButtonHeight + kSheetMargin;
    }
    card->setFrame(Rect(kSheetMargin, bottom - y, width, y));
    card->setHidden(y <= 0);
  }

private:
  // Places the title, message and fields from the card's top; returns the height they take.
  Float placeTexts(Float width) {
    const Float inset = 16;
    Float y = 0;
    const bool hasText = (title && !title->text().empty()) || (message && !message->text().empty());
    if (hasText || !fields.empty()) {
      y += style == AlertControllerStyle::alert ? 19 : 14;
    }
    for (const auto& label : {title, message}) {
      if (!label || label->text().empty()) {
        continue;
      }
      label->setPreferredMaxLayoutWidth(width - 2 * inset);
      const Size size = label->sizeThatFits({width - 2 * inset, 10000});
      label->setFrame(Rect(inset, y, width - 2 * inset, size.height));
      y += size.height + 4;
    }
    for (const auto& field : fields) {
      y += 8;
      field->setFrame(Rect(inset, y, width - 2 * inset, kFieldHeight));
      y += kFieldHeight;
    }
    if (hasText || !fields.empty()) {
      y += style == AlertControllerStyle::alert ? 15 : 10;
    }
    return y;
  }
};

std::shared_ptr<Label> makeLabel(const std::optional<std::string>& text, const Font& font, const Color& color) {
  auto label = View::make<Label>();
  label->setText(text.value_or(""));
  label->setFont(font);
  label->setTextColor(color);
  label->setTextAlignment(TextAlignment::center);
  label->setNumberOfLines(0);
  return label;
}

} // namespace

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message,
                                 AlertControllerStyle style)
    : alertTitle_(std::move(title)), message_(std::move(message)), style_(style) {
  modalPresentationStyle = ModalPresentationStyle::overFullScreen;
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
  if (!action) {
    return;
  }
  const auto isCancel = [](const auto& a) { return a->style() == AlertActionStyle::cancel; };
  if (isCancel(action) && std::any_of(actions_.begin(), actions_.end(), isCancel)) {
    std::fprintf(stderr, "ui: an alert controller can only have one action with the cancel style\n");
    return;
  }
  actions_.push_back(action);
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
  if (style_ != AlertControllerStyle::alert) {
    std::fprintf(stderr, "ui: text fields can only be added to an alert controller of the alert style\n");
    return;
  }
  auto field = View::make<TextField>();
  field->borderStyle = TextBorderStyle::line;
  field->setFont(Font::systemFont(13));
  field->setBackgroundColor(Color::systemBackground());
  if (configure) {
    configure(*field);
  }
  textFields_.push_back(std::move(field));
}

void AlertController::loadView() {
  auto root = View::make<AlertRootView>();
  root->install();
  root->style = style_;
  const bool alert = style_ == AlertControllerStyle::alert;
  root->title = makeLabel(alertTitle_, Font::systemFont(alert ? 17 : 13, FontWeight::semibold),
                          alert ? Color::label() : Color::secondaryLabel());
  root->message = makeLabel(message_, Font::systemFont(13), alert ? Color::label() : Color::secondaryLabel());
  root->card->addSubview(root->title);
  root->card->addSubview(root->message);
  for (const auto& field : textFields_) {
    root->fields.push_back(field);
    root->card->addSubview(field);
  }
  for (const auto& action : actions_) {
    auto button = View::make<Button>(ButtonType::system);
    button->setTitle(action->title());
    const bool bold = action->style() == AlertActionStyle::cancel || action == preferredAction;
    button->titleLabel()->setFont(Font::systemFont(alert ? 17 : 20, bold ? FontWeight::semibold : FontWeight::regular));
    button->setTitleColor(actionColor(action->style()));
    button->setTitleColor(Color::systemGray(), ControlState::disabled);
    button->setEnabled(action->isEnabled);
    button->setBackgroundColor(cardColor());
    std::weak_ptr<AlertController> weakSelf = std::static_pointer_cast<AlertController>(shared_from_this());
    std::weak_ptr<AlertAction> weakAction = action;
    button->addAction(
        [weakSelf, weakAction](Control&) {
          auto self = weakSelf.lock();
          auto tapped = weakAction.lock();
          if (self && tapped) {
            self->actionTapped(tapped);
          }
        },
        ControlEvents::touchUpInside);
    buttons_.emplace_back(action, button);
    if (action->style() == AlertActionStyle::cancel) {
      root->cancelButton = button;
      (alert ? root->card : root->cancelCard)->addSubview(button);
    } else {
      root->buttons.push_back(button);
      root->card->addSubview(button);
    }
  }
  // Separators show through the half-point gaps between buttons.
  root->card->setBackgroundColor(Color::separator());
  setView(root);
}

void AlertController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  if (!textFields_.empty()) {
    textFields_.front()->becomeFirstResponder();
    view()->setNeedsLayout(); // above the keyboard now
    view()->layoutIfNeeded();
  }
}

std::shared_ptr<Button> AlertController::buttonFor(const AlertAction& action) const {
  for (const auto& [weak, button] : buttons_) {
    if (weak.lock().get() == &action) {
      return button;
    }
  }
  return nullptr;
}

bool AlertController::tapAction(const AlertAction& action) {
  for (const auto& a : actions_) {
    if (a.get() == &action) {
      if (!a->isEnabled) {
        return false;
      }
      actionTapped(a);
      return true;
    }
  }
  return false;
}

void AlertController::actionTapped(const std::shared_ptr<AlertAction>& action) {
  if (handled_ || !action->isEnabled) {
    return;
  }
  handled_ = true;
  view()->endEditing(true);
  auto keep = std::static_pointer_cast<AlertController>(shared_from_this());
  dismiss(true, [keep, action] {
    if (action->handler_) {
      action->handler_(*action);
    }
  });
}

} // namespace ui
