// A gallery screen: a way back, the screen's title and its components stacked below, on the system background.
#pragma once

#include "platform/ui/StackView.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Label;
}

namespace gallery {

/// The large title of a gallery screen.
std::shared_ptr<ui::Label> makeTitleLabel(const std::string& text);

/// A back button and the screen's title, then the components, stacked.

class StackScreen : public ui::ViewController {
public:
  using Fill = std::function<void(StackScreen& screen, ui::StackView& stack)>;
  explicit StackScreen(Fill fill) : fill_(std::move(fill)) {}

  void viewDidLoad() override;

private:
  Fill fill_;
};

} // namespace gallery
