#include "Dazizo/Cards/PercentageView/PercentageView.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <optional>

namespace gallery {

std::shared_ptr<ui::ViewController> makeKitPercentageScreen() {
  return std::make_shared<StackScreen>([](StackScreen& screen, ui::StackView& stack) {
    using namespace dazizo;
    stack.setSpacing(6);
    struct Bar {
      double value;
      std::optional<std::string> green, red;
      const char* what;
    };
    std::vector<std::pair<std::shared_ptr<PercentageView>, Bar>> bars;
    for (const Bar& bar : {Bar{60, {}, {}, "60 % buyers"}, Bar{33.333, {}, {}, "33.333 % (rounded to two places)"},
                           Bar{-5, {}, {}, "Below 0: the green part is only the slant"},
                           Bar{150, {}, {}, "Above 100: all green"}, Bar{50, "Buy", "Sell", "Own texts"}}) {
      auto view = makeStyled<PercentageView>(UIViewStyle(Colors::mf(MFColors::white)));
      stack.addArrangedSubview(kit::caption(bar.what, 11));
      stack.addArrangedSubview(view);
      bars.emplace_back(view, bar);
    }
    // The offsets read the bar's width: lay the screen out first.
    screen.view()->layoutIfNeeded();
    for (const auto& [view, bar] : bars) {
      view->set(bar.value, bar.green, bar.red);
    }
  });
}

} // namespace gallery
