#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toolbar.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

std::shared_ptr<ui::ViewController> makeTextFieldScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    auto field = ui::View::make<ui::TextField>();
    field->setPlaceholder("Search scrips");
    field->borderStyle = ui::TextBorderStyle::roundedRect;
    field->setBackgroundColor(ui::Color::secondarySystemBackground());
    field->layer()->cornerRadius = 8;
    field->setLeftView(ui::View::make(ui::Rect(0, 0, 12, 44)));
    field->leftViewMode = ui::TextFieldViewMode::always;
    field->setFont(ui::Font::namedOrFallback("Lato-Regular", 17));
    field->setTextColor(ui::Color::label());
    field->heightAnchor().constraintEqualToConstant(44)->setActive(true);
    field->accessibilityIdentifier = "textField.input";

    auto echo = ui::View::make<ui::Label>();
    echo->setText("You typed: ");
    echo->setFont(ui::Font::namedOrFallback("Lato-Regular", 15));
    echo->setTextColor(ui::Color::secondaryLabel());
    echo->accessibilityIdentifier = "textField.echo";
    std::weak_ptr<ui::Label> weakEcho = echo;
    field->addAction(
        [weakEcho](ui::Control& c) {
          if (auto e = weakEcho.lock()) {
            e->setText("You typed: " + static_cast<ui::TextField&>(c).text());
          }
        },
        ui::ControlEvents::editingChanged);

    // Done above the keyboard ends editing.
    auto bar = ui::View::make<ui::Toolbar>(ui::Rect(0, 0, 375, 44));
    bar->setBackgroundColor(ui::Color::secondarySystemBackground());
    std::weak_ptr<ui::TextField> weakField = field;
    auto done = ui::BarButtonItem::make(ui::BarButtonItem::SystemItem::done, [weakField](ui::BarButtonItem&) {
      if (auto f = weakField.lock()) {
        f->resignFirstResponder();
      }
    });
    bar->setItems({ui::BarButtonItem::make(ui::BarButtonItem::SystemItem::flexibleSpace), done});
    field->setInputAccessoryView(bar);

    stack.addArrangedSubview(field);
    stack.addArrangedSubview(echo);
  });
}

} // namespace gallery
