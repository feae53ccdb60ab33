// The scrip row: the holdings badge, the price block, and bookmark taps reported to the delegate.
#include "Dazizo/Cards/StockView/StockView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct RecordingDelegate : StockViewDelegate {
  void bookmarkButtonSelected(bool flag) override { flags.push_back(flag); }
  std::vector<bool> flags;
};

class StockViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
    row = makeStyled<StockView>();
    row->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(row);
    ui::LayoutConstraint::activate({row->topAnchor().constraint(window->topAnchor(), 50),
                                    row->leadingAnchor().constraint(window->leadingAnchor(), 16),
                                    row->widthAnchor().constraintEqualToConstant(343)});
    row->stockNameLabel()->setText("Reliance Industries");
    row->exchangeNameLabel()->setText("NSE");
    row->currentPriceLabel()->setText("2,456.70");
    row->ltpChangeLabel()->setText("+12.30 (0.50%)");
    delegate = std::make_shared<RecordingDelegate>();
    row->delegate = delegate;
    window->layoutIfNeeded();
  }
  void tapBookmark() {
    row->bookmarkControl()->sendActions(ui::ControlEvents::touchUpInside);
    foundation::RunLoop::main().drain();
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<StockView> row;
  std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(StockViewTest, HoldingsBadgeShowsThePlainCountAndHidesForZero) {
  struct Case {
    const char* count;
    bool hidden;
    const char* text;
  };
  for (const Case& c :
       {Case{"0", true, nullptr}, Case{"1.50", false, "1.5"}, Case{"12", false, "12"}, Case{"-3", false, "-3"}}) {
    row->setupHoldingsBag(*foundation::Decimal::parse(c.count));
    EXPECT_EQ(row->holdingsBagIcon()->isHidden(), c.hidden) << c.count;
    EXPECT_EQ(row->holdingsBagCount()->isHidden(), c.hidden) << c.count;
    if (c.text) {
      EXPECT_EQ(row->holdingsBagCount()->text(), c.text);
      EXPECT_TRUE(row->holdingsBagIcon()->image().has_value());
    }
  }
}

TEST_F(StockViewTest, BookmarkTapsReportTheAskedStateOnlyOnceBound) {
  tapBookmark();
  EXPECT_TRUE(delegate->flags.empty()) << "nothing before setupBindings";
  row->setupBindings();
  row->setupBindings();
  tapBookmark();
  row->setSelectedStateForBookmarkButton(true);
  tapBookmark();
  EXPECT_EQ(delegate->flags, (std::vector<bool>{true, false}));
  EXPECT_TRUE(row->bookmarkButton()->isSelected()) << "the row leaves the look to the caller";
}

TEST_F(StockViewTest, PriceBlockHidesAndComesBackWithItsTexts) {
  row->hideLTPInformation();
  EXPECT_TRUE(row->ltpInformationView()->isHidden());
  row->showLTPInformation();
  window->layoutIfNeeded();
  EXPECT_FALSE(row->ltpInformationView()->isHidden());
  EXPECT_EQ(row->currentPriceLabel()->text(), "2,456.70");
  EXPECT_NEAR(row->ltpInformationView()->frame().width(), 343 * 0.4, 1e-6);
}

TEST_F(StockViewTest, LongNameWrapsAndPushesTheExchangeDown) {
  const double oneLine = row->exchangeNameLabel()->frame().minY();
  row->stockNameLabel()->setText("Housing Development Finance Corporation Limited Partly Paid Equity Shares");
  window->layoutIfNeeded();
  EXPECT_GT(row->exchangeNameLabel()->frame().minY(), oneLine + 10);
  EXPECT_DOUBLE_EQ(row->bookmarkControl()->frame().width(), 33);
}

TEST_F(StockViewTest, HiddenBookmarkLeavesTheRestOfTheRow) {
  row->hideBookmark();
  window->layoutIfNeeded();
  EXPECT_TRUE(row->bookmarkControl()->isHidden());
  EXPECT_NEAR(row->ltpInformationView()->frame().maxX(), 343, 1e-6);
}

} // namespace
