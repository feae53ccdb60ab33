// The returns calculator on screen: bars reused by position (surplus ones hidden), heights on the clock, the
// result and tax-benefit cards, and the amount field feeding the view model.
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorView.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::test_support::shown;

namespace {

class ReturnsViewsTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
  }
  template <class V>
  void place(const std::shared_ptr<V>& view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(view);
    ui::LayoutConstraint::activate({view->topAnchor().constraint(window->topAnchor(), 40),
                                    view->leadingAnchor().constraint(window->leadingAnchor(), 16),
                                    view->widthAnchor().constraintEqualToConstant(343)});
    settle(0);
  }
  void settle(double seconds) { test_support::settle(*window, clock.clock(), seconds); }
  static std::vector<ComputedReturns> rows(std::initializer_list<std::pair<const char*, double>> items) {
    std::vector<ComputedReturns> result;
    for (const auto& [title, percentage] : items) {
      result.push_back({title, percentage, percentage * 1000});
    }
    return result;
  }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
};

TEST_F(ReturnsViewsTest, BarsAreReusedByPositionAndSurplusOnesHidden) {
  auto stack = ui::View::make<ReturnsCalculatorStackView>();
  place(stack);
  stack->configure(ReturnsCalculatorStackViewModel(rows({{"FD", 5}, {"Gold", 10}, {"Equity", 20}})));
  settle(0.5);
  const auto first = stack->bars();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_DOUBLE_EQ(first[2]->profitView()->frame().height(), 72);
  EXPECT_DOUBLE_EQ(first[0]->profitView()->frame().height(), 18);

  stack->configure(ReturnsCalculatorStackViewModel(rows({{"FD", 6}, {"Gold", 12}})));
  settle(0.5);
  ASSERT_EQ(stack->bars(), first) << "the same three bars";
  EXPECT_TRUE(first[2]->isHidden());
  EXPECT_FALSE(first[1]->isHidden());
  EXPECT_EQ(first[1]->returnTypeLabel()->text(), "Gold");

  stack->configure(ReturnsCalculatorStackViewModel(rows({{"FD", 6}, {"Gold", 12}, {"Equity", 18}, {"Crypto", 24}})));
  settle(0.5);
  const auto grown = stack->bars();
  ASSERT_EQ(grown.size(), 4u);
  EXPECT_EQ(grown[2], first[2]);
  EXPECT_FALSE(grown[2]->isHidden());
  EXPECT_EQ(grown[3]->returnTypeLabel()->text(), "Crypto");

  stack->configure(ReturnsCalculatorStackViewModel({}));
  settle(0.1);
  for (const auto& bar : stack->bars()) {
    EXPECT_TRUE(bar->isHidden());
  }
}

TEST_F(ReturnsViewsTest, BarGrowsOverFourTenthsAndALossDrawsEmpty) {
  auto bar = makeStyled<CalculatorProgressView>();
  place(bar);
  bar->configure(CalculatorProgressViewModel({"Equity", 1, 250000}));
  settle(0.2);
  const double midway = bar->profitView()->layer()->presentation()->bounds().height();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 72);
  settle(0.3);
  EXPECT_DOUBLE_EQ(bar->profitView()->frame().height(), 72);
  EXPECT_EQ(bar->amountLabel()->text(), "₹2.50 Lakh");

  bar->configure(CalculatorProgressViewModel({"Debt", -0.5, -4000}));
  settle(0.5);
  EXPECT_DOUBLE_EQ(bar->profitView()->frame().height(), 0);
  EXPECT_EQ(bar->amountLabel()->text(), "-₹4,000.00");
  EXPECT_EQ(bar->returnTypeLabel()->text(), "Debt");
}

TEST_F(ReturnsViewsTest, ResultCardShowsTheLatestModelWithColouredPercentage) {
  auto result = makeStyled<ReturnsCalculatorResultView>(UIViewStyle(Colors::mf(MFColors::white)));
  place(result);
  result->configure(ReturnsCalculatorResultViewModel({"Old", "old", 1, 1}));
  result->configure(ReturnsCalculatorResultViewModel({"Total returns", "in 5 years", 56789.5, -3}));
  settle(0);
  EXPECT_EQ(result->titleLabel()->text(), "Total returns");
  EXPECT_EQ(result->returnsValueLabel()->text(), "₹56,789.50");
  EXPECT_EQ(result->returnsPercentageLabel()->text(), "-3.00%");
  EXPECT_EQ(shown(result->returnsPercentageLabel()->textColor()), shown(Colors::mf(MFColors::fadedRed).uiColor()));
  EXPECT_DOUBLE_EQ(result->layer()->borderWidth, 1);
  EXPECT_NEAR(result->titleLabel()->frame().width(), result->returnsValueLabel()->frame().width(), 1e-6);
}

TEST_F(ReturnsViewsTest, TaxCardShowsNilInDarkAndSavingsInGreen) {
  auto tax = makeStyled<ReturnsCalculatorTaxBenefitsView>();
  place(tax);
  tax->configure(ReturnsCalculatorTaxBenefitsViewModel(1000, 12, std::nullopt, "Under section 80C"));
  settle(0);
  EXPECT_EQ(tax->taxBenefitsValueLabel()->text(), "NIL");
  EXPECT_EQ(tax->investmentPerYearValueLabel()->text(), "₹12,000.00");
  EXPECT_EQ(shown(tax->taxBenefitsValueLabel()->textColor()), shown(Colors::mf(MFColors::dark).uiColor()));
  tax->configure(ReturnsCalculatorTaxBenefitsViewModel(1000, 12, 3744, "Under section 80C"));
  settle(0);
  EXPECT_EQ(tax->taxBenefitsValueLabel()->text(), "₹3,744.00");
  EXPECT_EQ(shown(tax->taxBenefitsValueLabel()->textColor()), shown(Colors::mf(MFColors::kermitGreen).uiColor()));
  EXPECT_EQ(tax->disclaimerLabel()->text(), "Under section 80C");
}

/// A calculator that earns a flat 12 % on the amount, for the view's tests and nothing else. It listens to the
/// amount from `transform` on, as a screen's view model would, and answers through `latest`.
class FlatRateCalculator {
public:
  using Input = ReturnsCalculatorViewModelInput;
  using Output = ReturnsCalculatorViewModelOutput;

  explicit FlatRateCalculator(std::string defaultText) : defaultText_(std::move(defaultText)) {}

  Output transform(const Input& input) const {
    auto amounts = this->amounts;
    auto latest = this->latest;
    input.amount
        .drive([amounts, latest](const std::int64_t& amount) {
          amounts->push_back(amount);
          latest.accept(amount);
        })
        .disposed(*bag_);
    return Output{rx::Driver<std::string>::just(defaultText_), rx::Driver<std::string>::just("Enter an amount"),
                  latest.asDriver().map([](const std::int64_t& amount) {
                    return ReturnsCalculatorResultViewModel({"Total", "at 12 %", amount * 0.12, 12});
                  }),
                  latest.asDriver().map([](const std::int64_t& amount) {
                    return ReturnsCalculatorStackViewModel({{"Equity", 12, amount * 0.12}});
                  }),
                  latest.asDriver().map([](const std::int64_t& amount) {
                    return ReturnsCalculatorTaxBenefitsViewModel(static_cast<double>(amount), 12, std::nullopt, "");
                  })};
  }

  std::shared_ptr<std::vector<std::int64_t>> amounts = std::make_shared<std::vector<std::int64_t>>();
  rx::BehaviorRelay<std::int64_t> latest{0};

private:
  std::string defaultText_;
  std::shared_ptr<rx::DisposeBag> bag_ = std::make_shared<rx::DisposeBag>();
};

TEST_F(ReturnsViewsTest, DefaultAmountFillsTheFieldAndReachesTheViewModelWithoutTyping) {
  auto calculator = makeStyled<ReturnsCalculatorView>(UIViewStyle(Colors::mf(MFColors::white)));
  place(calculator);
  FlatRateCalculator model("5000");
  calculator->configure(model);
  settle(0.5);
  EXPECT_EQ(calculator->priceTextField()->text(), "5000");
  EXPECT_EQ(*model.amounts, std::vector<std::int64_t>{5000});
  EXPECT_EQ(calculator->amountPlaceholder()->text(), "Enter an amount");
  EXPECT_EQ(calculator->resultView()->returnsValueLabel()->text(), "₹600.00");
  EXPECT_EQ(calculator->taxBenefitsView()->investmentPerYearValueLabel()->text(), "₹60,000.00");

  calculator->priceTextField()->setText("2500");
  calculator->priceTextField()->sendActions(ui::ControlEvents::editingChanged);
  settle(0.1);
  EXPECT_EQ(*model.amounts, std::vector<std::int64_t>{5000}) << "typing alone sends nothing";
  calculator->priceTextField()->setText("");
  calculator->priceTextField()->sendActions(ui::ControlEvents::editingDidEnd);
  settle(0.5);
  EXPECT_EQ(*model.amounts, (std::vector<std::int64_t>{5000, 0}));
  EXPECT_EQ(calculator->resultView()->returnsValueLabel()->text(), "₹0.00");
}

TEST_F(ReturnsViewsTest, TextWithoutANumberIsSentAsZeroAndASecondViewModelReplacesTheFirst) {
  auto calculator = makeStyled<ReturnsCalculatorView>(UIViewStyle(Colors::mf(MFColors::white)));
  place(calculator);
  FlatRateCalculator first("abc");
  calculator->configure(first);
  settle(0.1);
  EXPECT_EQ(calculator->priceTextField()->text(), "abc");
  EXPECT_EQ(*first.amounts, std::vector<std::int64_t>{0});
  FlatRateCalculator second("100000");
  calculator->configure(second);
  settle(0.5);
  EXPECT_EQ(calculator->resultView()->returnsValueLabel()->text(), "₹12,000.00");
  first.latest.accept(777);
  settle(0.5);
  EXPECT_EQ(calculator->resultView()->returnsValueLabel()->text(), "₹12,000.00") << "the first no longer drives it";
}

} // namespace
