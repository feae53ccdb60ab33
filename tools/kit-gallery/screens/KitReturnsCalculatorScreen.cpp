#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorView.h"
#include "platform/rx/Subjects.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <cmath>

namespace gallery {

namespace {

/// The gallery's own calculator: a monthly SIP of the amount for five years at fixed yearly rates, compounded
/// monthly; the tax saved is 30 % of a year's investment up to 1.5 lakh, in the tax-saving fund only.
class GalleryCalculator {
public:
  using Input = dazizo::ReturnsCalculatorViewModelInput;
  using Output = dazizo::ReturnsCalculatorViewModelOutput;

  Output transform(const Input& input) const {
    using namespace dazizo;
    auto latest = latest_;
    input.amount.drive([latest](const std::int64_t& amount) { latest.accept(amount); }).disposed(*bag_);
    auto amounts = latest.asDriver();
    return Output{
        rx::Driver<std::string>::just("5000"),
        rx::Driver<std::string>::just("Monthly investment for 5 years"),
        amounts.map([](const std::int64_t& amount) {
          const double invested = amount * 60.0;
          const double gain = grown(amount, 12) - invested;
          return ReturnsCalculatorResultViewModel(
              {"Tax-saving fund", "Estimated gain in 5 years", gain, invested > 0 ? gain / invested * 100 : 0});
        }),
        amounts.map([](const std::int64_t& amount) {
          const double invested = amount * 60.0;
          std::vector<ComputedReturns> rows;
          for (const auto& [title, rate] : std::vector<std::pair<const char*, double>>{
                   {"Savings", 3.5}, {"Fixed deposit", 6.5}, {"Gold", 8}, {"Tax saver", 12}}) {
            const double gain = grown(amount, rate) - invested;
            rows.push_back({title, invested > 0 ? gain / invested * 100 : 0, gain});
          }
          return ReturnsCalculatorStackViewModel(rows);
        }),
        amounts.map([](const std::int64_t& amount) {
          const double yearly = amount * 12.0;
          return ReturnsCalculatorTaxBenefitsViewModel(static_cast<double>(amount), 12,
                                                       std::min(yearly, 150000.0) * 0.3,
                                                       "Tax benefits under section 80C, up to ₹1.5 Lakh a year.");
        }),
    };
  }

private:
  /// The value after 60 monthly instalments at `rate` % a year, compounded monthly.
  static double grown(std::int64_t amount, double rate) {
    const double r = rate / 1200;
    return amount * ((std::pow(1 + r, 60) - 1) / r) * (1 + r);
  }

  rx::BehaviorRelay<std::int64_t> latest_{0};
  std::shared_ptr<rx::DisposeBag> bag_ = std::make_shared<rx::DisposeBag>();
};

class CalculatorScreen : public StackScreen {
public:
  using StackScreen::StackScreen;
  GalleryCalculator calculator;
};

} // namespace

std::shared_ptr<ui::ViewController> makeKitReturnsCalculatorScreen() {
  return std::make_shared<CalculatorScreen>([](StackScreen& screen, ui::StackView& stack) {
    using namespace dazizo;
    stack.addArrangedSubview(kit::caption("Type an amount and end editing: bars, result and tax card follow", 11));
    auto view = makeStyled<ReturnsCalculatorView>(UIViewStyle(Colors::mf(MFColors::white)));
    view->priceTextField()->accessibilityIdentifier = "returnsCalculator.amount";
    view->priceTextField()->borderStyle = ui::TextBorderStyle::roundedRect;
    stack.addArrangedSubview(view);
    screen.view()->layoutIfNeeded();
    view->configure(static_cast<CalculatorScreen&>(screen).calculator);
  });
}

} // namespace gallery
