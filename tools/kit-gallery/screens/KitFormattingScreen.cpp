#include "Dazizo/Formatting/NumberFormatting.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <cstdio>
#include <limits>

namespace gallery {

namespace {

std::string plain(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::shared_ptr<ui::Label> valueLabel(const ui::AttributedString& text) {
  auto label = ui::View::make<ui::Label>();
  label->setAttributedText(text);
  label->setFont(ui::Font::namedOrFallback("RobotoCondensed-Regular", 13));
  label->setTextColor(ui::Color::label());
  return label;
}

std::shared_ptr<ui::Label> valueLabel(const std::string& text) {
  return valueLabel(ui::AttributedString(text));
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitFormattingScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo::number_format;
    using dazizo::PercentageRepresentationType;
    stack.setSpacing(5);
    stack.addArrangedSubview(kit::row({kit::caption("value", 10), kit::caption("rupees", 10),
                                       kit::caption("lakh / crore", 10), kit::caption("two fonts", 10)},
                                      4));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double value : {0.0, 0.5, -1234.5, 99999.99, 150000.0, -150000.0, 9999999.99, 25000000.0, 1.2345e11, nan}) {
      stack.addArrangedSubview(
          kit::row({kit::caption(plain(value), 10), valueLabel(currencify(value, 2).value_or("")),
                    valueLabel(toIndianNumberingSystemRepresentation(value, 2).value_or("")),
                    valueLabel(toFormattedCurrencyRepresentation(
                                   value, dazizo::currency_visual::VariableFontSize{dazizo::ZMFontSizes::fontSize16,
                                                                                    dazizo::ZMFontSizes::fontSize10})
                                   .amountInAttributedString)},
                   4));
    }
    stack.addArrangedSubview(kit::row({kit::caption("change %", 10), kit::caption("percent", 10),
                                       kit::caption("signed, coloured", 10), kit::caption("goal", 10)},
                                      4));
    for (double value : {12.349, -12.349, 0.001, -0.001, 0.0, 150.0, nan}) {
      stack.addArrangedSubview(
          kit::row({kit::caption(plain(value), 10),
                    valueLabel(toPercentRepresentation(value, PercentageRepresentationType::twoDigitFraction)),
                    valueLabel(toFormattedPercentChangeRepresentation(
                        value, PercentageRepresentationType::twoDigitFraction,
                        dazizo::Font::mf(dazizo::MFFont::muliBold, dazizo::ZMFontSizes::fontSize12))),
                    valueLabel(toGoalAchievedPercentRepresentation(value, PercentageRepresentationType::noFraction))},
                   4));
    }
  });
}

} // namespace gallery
