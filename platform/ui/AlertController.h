// Alerts and action sheets: a title, a message, actions with styles, and text fields (alerts only).
#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Button;
class Label;
class TextField;

enum class AlertControllerStyle { actionSheet, alert };
enum class AlertActionStyle { defaultStyle, cancel, destructive };

class AlertAction {
public:
  using Handler = std::function<void(AlertAction&)>;
  AlertAction(std::optional<std::string> title, AlertActionStyle style, Handler handler = {})
      : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
  static std::shared_ptr<AlertAction> make(std::optional<std::string> title, AlertActionStyle style,
                                           Handler handler = {}) {
    return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
  }

  const std::optional<std::string>& title() const { return title_; }
  AlertActionStyle style() const { return style_; }
  /// A disabled action's button is drawn dimmed and cannot be tapped.
  bool isEnabled = true;

private:
  friend class AlertController;
  std::optional<std::string> title_;
  AlertActionStyle style_;
  Handler handler_;
};

/// Presented over the current screen (the presenter stays visible behind a dimming layer). Tapping an action
/// dismisses the controller, then runs the action's handler.
class AlertController : public ViewController {
public:
  AlertController(std::optional<std::string> title, std::optional<std::string> message, AlertControllerStyle style);
  static std::shared_ptr<AlertController> make(std::optional<std::string> title, std::optional<std::string> message,
                                               AlertControllerStyle style) {
    return std::make_shared<AlertController>(std::move(title), std::move(message), style);
  }

  const std::optional<std::string>& alertTitle() const { return alertTitle_; }
  const std::optional<std::string>& message() const { return message_; }
  AlertControllerStyle preferredStyle() const { return style_; }

  /// Cancel actions go last (a sheet shows them apart); only one cancel action is allowed, as on the phone: a
  /// second one is refused and reported on stderr.
  void addAction(const std::shared_ptr<AlertAction>& action);
  const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
  /// The action drawn in bold (alerts); it must be one of `actions()`.
  std::shared_ptr<AlertAction> preferredAction;

  /// Adds a text field (alerts only; refused on action sheets); `configure` runs on it at once.
  void addTextField(const std::function<void(TextField&)>& configure = {});
  const std::vector<std::shared_ptr<TextField>>& textFields() const { return textFields_; }

  /// The button that shows `action` (after the view is loaded), for taps and tests.
  std::shared_ptr<Button> buttonFor(const AlertAction& action) const;
  /// What a tap on the action's button does: dismiss, then run the handler. False for an unknown or disabled
  /// action.
  bool tapAction(const AlertAction& action);

  void loadView() override;
  void viewDidAppear(bool animated) override;

private:
  void actionTapped(const std::shared_ptr<AlertAction>& action);

  std::optional<std::string> alertTitle_;
  std::optional<std::string> message_;
  AlertControllerStyle style_;
  std::vector<std::shared_ptr<AlertAction>> actions_;
  std::vector<std::shared_ptr<TextField>> textFields_;
  std::vector<std::pair<std::weak_ptr<AlertAction>, std::shared_ptr<Button>>> buttons_;
  bool handled_ = false;
};

} // namespace ui
