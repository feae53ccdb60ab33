#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <string>

namespace gallery {

std::shared_ptr<ui::ViewController> makeButtonsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    auto count = ui::View::make<ui::Label>();
    count->setText("Not tapped yet");
    count->setFont(ui::Font::namedOrFallback("Lato-Regular", 16));
    count->setTextColor(ui::Color::label());
    count->accessibilityIdentifier = "buttons.count";

    auto filled = ui::View::make<ui::Button>(ui::ButtonType::custom);
    filled->setTitle("Buy");
    filled->setTitleColor(ui::Color::white());
    filled->setBackgroundColor(ui::Color::systemGreen());
    filled->layer()->cornerRadius = 8;
    filled->heightAnchor().constraintEqualToConstant(48)->setActive(true);
    filled->accessibilityIdentifier = "buttons.buy";
    auto taps = std::make_shared<int>(0);
    std::weak_ptr<ui::Label> weakCount = count;
    filled->addAction(
        [taps, weakCount](ui::Control&) {
          ++*taps;
          if (auto c = weakCount.lock()) {
            c->setText("Tapped " + std::to_string(*taps) + (*taps == 1 ? " time" : " times"));
          }
        },
        ui::ControlEvents::touchUpInside);

    auto plain = ui::View::make<ui::Button>(ui::ButtonType::system);
    plain->setTitle("Sell");
    plain->setTitleColor(ui::Color::systemRed());
    plain->heightAnchor().constraintEqualToConstant(44)->setActive(true);

    auto disabled = ui::View::make<ui::Button>(ui::ButtonType::system);
    disabled->setTitle("Disabled");
    disabled->setTitleColor(ui::Color::systemGray(), ui::ControlState::disabled);
    disabled->setEnabled(false);

    stack.addArrangedSubview(filled);
    stack.addArrangedSubview(plain);
    stack.addArrangedSubview(disabled);
    stack.addArrangedSubview(count);
  });
}

} // namespace gallery
