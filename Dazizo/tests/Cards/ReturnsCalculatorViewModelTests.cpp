// The returns calculator's view models: bar fractions and heights, the result card's texts and colours, and the
// tax-benefit card's texts.
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorResultViewModel.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorStackViewModel.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorTaxBenefitsViewModel.h"
#include "Dazizo/Theme/Colors.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::test_support::shown;
using dazizo::test_support::valuesOf;

namespace {

std::vector<ComputedReturns> rows(std::initializer_list<double> percentages) {
  std::vector<ComputedReturns> result;
  double value = 1000;
  for (double p : percentages) {
    result.push_back({"kind " + std::to_string(result.size()), p, value});
    value += 1000;
  }
  return result;
}

TEST(ReturnsStackViewModelTest, FractionsAreOfTheLargestPercentage) {
  struct Case {
    std::vector<ComputedReturns> model;
    std::vector<double> fractions;
    bool allPositive;
  };
  for (const Case& c : {Case{rows({5, 10, 20}), {0.25, 0.5, 1.0}, true}, Case{rows({-5, 10}), {-0.5, 1.0}, false},
                        Case{rows({0, 0}), {0, 0}, true}, Case{rows({-3, -6}), {0, 0}, false}, Case{{}, {}, true}}) {
    const auto output = ReturnsCalculatorStackViewModel(c.model).transform({});
    EXPECT_EQ(valuesOf(output.areAllReturnsPositive), std::vector<bool>{c.allPositive});
    const auto datasource = valuesOf(output.datasource);
    ASSERT_EQ(datasource.size(), 1u);
    std::vector<double> fractions;
    for (std::size_t i = 0; i < datasource[0].size(); ++i) {
      const auto& bar = datasource[0][i].model;
      fractions.push_back(bar.computedReturnsPercentage);
      EXPECT_EQ(bar.returnsTypeTitle, c.model[i].returnsTypeTitle);
      EXPECT_EQ(bar.computedReturnsValue, c.model[i].computedReturnsValue);
    }
    EXPECT_EQ(fractions, c.fractions);
  }
}

TEST(ReturnsStackViewModelTest, MaximumsAreThoseOfTheLastRow) {
  ReturnsCalculatorStackViewModel model({{"a", 1, 10}, {"b", 9, 30}, {"c", 4, 20}});
  EXPECT_EQ(model.getMaxComputedReturns(), 20);
  EXPECT_EQ(model.getMaxComputedReturnsPercentage(), 4);
  EXPECT_EQ(ReturnsCalculatorStackViewModel({}).getMaxComputedReturns(), std::nullopt);
  EXPECT_EQ(ReturnsCalculatorStackViewModel({}).getMaxComputedReturnsPercentage(), std::nullopt);
}

TEST(CalculatorProgressViewModelTest, FractionBecomesHeightAndValueCompactRupees) {
  struct Case {
    double fraction;
    double value;
    ui::Float height;
    const char* amount;
  };
  for (const Case& c : {Case{1, 250000, 72, "₹2.50 Lakh"}, Case{0.25, 45000, 18, "₹45,000.00"},
                        Case{0, 30000000, 0, "₹3.00 Cr"}, Case{-0.5, 10, -36, "₹10.00"}}) {
    const auto output = CalculatorProgressViewModel({"Equity", c.fraction, c.value}).transform({});
    EXPECT_EQ(valuesOf(output.computedReturnsPercentage), std::vector<ui::Float>{c.height});
    EXPECT_EQ(valuesOf(output.computedReturnsValue), std::vector<std::string>{c.amount});
    EXPECT_EQ(valuesOf(output.returnsTypeTitle), std::vector<std::string>{"Equity"});
  }
}

TEST(ReturnsResultViewModelTest, PercentageTextAndColourFollowTheSign) {
  struct Case {
    double percentage;
    const char* text;
    MFColors color;
  };
  for (const Case& c : {Case{0, "0.00%", MFColors::dark}, Case{12.5, "+12.50%", MFColors::kermitGreen},
                        Case{-3, "-3.00%", MFColors::fadedRed}}) {
    const auto output = ReturnsCalculatorResultViewModel({"Total", "in 5 years", 1234.5, c.percentage}).transform({});
    EXPECT_EQ(valuesOf(output.returnsPercentage), std::vector<std::string>{c.text});
    const auto colors = valuesOf(output.returnsPercentageColor);
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(shown(colors[0]), shown(Colors::mf(c.color).uiColor()));
    EXPECT_EQ(valuesOf(output.returnsValue), std::vector<std::string>{"₹1,234.50"});
    EXPECT_EQ(valuesOf(output.title), std::vector<std::string>{"Total"});
    EXPECT_EQ(valuesOf(output.subtitle), std::vector<std::string>{"in 5 years"});
  }
}

TEST(TaxBenefitsViewModelTest, InvestmentIsAmountTimesPeriodsAndSavingMayBeNil) {
  struct Case {
    std::optional<double> saving;
    const char* text;
    MFColors color;
  };
  for (const Case& c :
       {Case{std::nullopt, "NIL", MFColors::dark}, Case{0.0, "₹0.00", MFColors::kermitGreen},
        Case{-150.0, "-₹150.00", MFColors::kermitGreen}, Case{46800.0, "₹46,800.00", MFColors::kermitGreen}}) {
    const auto output = ReturnsCalculatorTaxBenefitsViewModel(1000, 12, c.saving, "Under 80C").transform({});
    EXPECT_EQ(valuesOf(output.investedAmount), std::vector<std::string>{"₹12,000.00"});
    EXPECT_EQ(valuesOf(output.taxBenefits), std::vector<std::string>{c.text});
    const auto colors = valuesOf(output.taxBenefitsColor);
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(shown(colors[0]), shown(Colors::mf(c.color).uiColor()));
    EXPECT_EQ(valuesOf(output.disclaimer), std::vector<std::string>{"Under 80C"});
  }
}

} // namespace
