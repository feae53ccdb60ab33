#include "platform/ui/Label.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

std::shared_ptr<ui::Label> label(const std::string& text, const ui::Font& font, const ui::Color& color) {
  auto l = ui::View::make<ui::Label>();
  l->setText(text);
  l->setFont(font);
  l->setTextColor(color);
  l->setNumberOfLines(0);
  return l;
}

} // namespace

std::shared_ptr<ui::ViewController> makeLabelsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using ui::Font;
    stack.addArrangedSubview(label("Muli Bold 24", Font::namedOrFallback("Muli-Bold", 24), ui::Color::label()));
    stack.addArrangedSubview(label("Muli Regular 16: NIFTY 50 19,674.25 +0.42%",
                                   Font::namedOrFallback("Muli-Regular", 16), ui::Color::label()));
    stack.addArrangedSubview(label("Lato Bold 18", Font::namedOrFallback("Lato-Bold", 18), ui::Color::label()));
    stack.addArrangedSubview(label("Lato Regular 14: a longer text that wraps onto a second line when the screen is "
                                   "narrow, as descriptions do.",
                                   Font::namedOrFallback("Lato-Regular", 14), ui::Color::secondaryLabel()));
    stack.addArrangedSubview(label("+12.40 (1.35%)", Font::namedOrFallback("Lato-Bold", 16), ui::Color::systemGreen()));
    stack.addArrangedSubview(label("-3.15 (0.27%)", Font::namedOrFallback("Lato-Bold", 16), ui::Color::systemRed()));
  });
}

} // namespace gallery
