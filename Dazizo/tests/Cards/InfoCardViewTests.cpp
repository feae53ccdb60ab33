// The info card on screen: what a configuration shows, the debounced call to action, dismissals, read more and
// reconfiguration.
#include "Dazizo/Cards/InfoCard/InfoCardView.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct RecordingDelegate : InfoCardViewDelegate {
  void dismissTapped(const std::string& message) override { dismissed.push_back(message); }
  void actionButtonTapped(const std::string& deeplink) override { links.push_back(deeplink); }
  void readMoreTapped() override { ++readMores; }
  std::vector<std::string> dismissed;
  std::vector<std::string> links;
  int readMores = 0;
};

const std::string kLongMessage =
    "Your holdings are pledged as margin for the open positions. Release the pledge from the holdings tab before "
    "selling them, otherwise the sell order will be rejected by the exchange at the time of settlement.";

class InfoCardViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
    delegate = std::make_shared<RecordingDelegate>();
    service = std::make_shared<test_support::FakeMediaService>();
    card = makeStyled<InfoCardView>(UIViewStyle(Colors::eq(EQColors::backgroundColor)), ui::EdgeInsets{0, 0, 15, 0});
    card->infoCardViewDelegate = delegate;
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(card);
    ui::LayoutConstraint::activate({card->topAnchor().constraint(window->topAnchor(), 60),
                                    card->leadingAnchor().constraint(window->leadingAnchor(), 16),
                                    card->widthAnchor().constraintEqualToConstant(343)});
  }

  InfoCardViewModel viewModel(std::string message, std::string title, std::string link) const {
    return InfoCardViewModel(
        InfoCardModel("https://media.duduv.test/media/none.png", std::move(message), std::move(title), std::move(link)),
        service);
  }

  void show(const InfoCardViewModel& model) {
    card->configure(model);
    settle(0);
  }
  void settle(double seconds) { test_support::settle(*window, clock.clock(), seconds); }
  void tapBody() { ui::TouchSimulator(*window).tap({card->frame().minX() + 20, card->frame().maxY() - 20}); }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<RecordingDelegate> delegate;
  std::shared_ptr<test_support::FakeMediaService> service;
  std::shared_ptr<InfoCardView> card;
};

TEST_F(InfoCardViewTest, ShortMessageShowsWholeWithoutReadMore) {
  show(viewModel("Markets close early today.", "Know more", "doravorova://market"));
  EXPECT_EQ(card->infoLabel()->text(), "Markets close early today.");
  EXPECT_FALSE(card->infoLabel()->isUserInteractionEnabled);
  EXPECT_EQ(card->knowMoreActionButton()->title(ui::ControlState::normal), "Know more");
  EXPECT_TRUE(card->imageView()->isHidden()) << "the illustration could not be fetched";
}

TEST_F(InfoCardViewTest, WithoutTitleAndLinkTheButtonHidesAndTheSpacerStays) {
  show(viewModel("Markets close early today.", "", ""));
  EXPECT_TRUE(card->knowMoreActionButton()->isHidden());
  EXPECT_DOUBLE_EQ(card->infoLabel()->frame().minY(), 8);
}

TEST_F(InfoCardViewTest, TwoQuickCallToActionTapsReportOnceAfterTheSecondAndTheLinkExactly) {
  show(viewModel("Add funds to trade.", "Add funds", "doravorova://funds/add?amount=5000&mode=upi now"));
  card->knowMoreActionButton()->simulateTap();
  settle(0.2);
  tapBody();
  settle(0.28);
  EXPECT_TRUE(delegate->links.empty());
  settle(0.04);
  EXPECT_EQ(delegate->links, std::vector<std::string>{"doravorova://funds/add?amount=5000&mode=upi%20now"});
}

TEST_F(InfoCardViewTest, CloseTapsReportTheMessageAtOnceEachTime) {
  show(viewModel("Markets close early today.", "", ""));
  card->closeButton()->simulateTap();
  card->closeButton()->simulateTap();
  EXPECT_EQ(delegate->dismissed,
            (std::vector<std::string>{"Markets close early today.", "Markets close early today."}));
}

TEST_F(InfoCardViewTest, ReadMoreExpandsOnceAndTellsTheDelegate) {
  show(viewModel(kLongMessage, "Know more", "doravorova://holdings"));
  ASSERT_NE(card->infoLabel()->attributedText().string().find(" Read More"), std::string::npos);
  const double collapsed = card->infoLabel()->frame().height();
  card->infoLabel()->handleTap(*std::make_shared<ui::TapGestureRecognizer>());
  settle(0.05);
  EXPECT_EQ(card->infoLabel()->numberOfLines(), 0);
  EXPECT_EQ(card->infoLabel()->text(), kLongMessage);
  EXPECT_GT(card->infoLabel()->frame().height(), collapsed);
  EXPECT_EQ(delegate->readMores, 1);
  EXPECT_EQ(card->infoLabel()->attributedText().string().find(" Read More"), std::string::npos);
}

TEST_F(InfoCardViewTest, OnlyTheLatestViewModelDrivesTheCard) {
  show(viewModel("First card", "First", "doravorova://first"));
  show(viewModel("Second card", "Second", "doravorova://second"));
  card->closeButton()->simulateTap();
  card->knowMoreActionButton()->simulateTap();
  settle(0.4);
  EXPECT_EQ(card->infoLabel()->text(), "Second card");
  EXPECT_EQ(delegate->dismissed, std::vector<std::string>{"Second card"});
  EXPECT_EQ(delegate->links, std::vector<std::string>{"doravorova://second"});
}

TEST_F(InfoCardViewTest, WithoutADelegateTapsChangeNothing) {
  show(viewModel("Markets close early today.", "Know more", "doravorova://market"));
  delegate.reset();
  card->closeButton()->simulateTap();
  tapBody();
  settle(0.4);
  EXPECT_EQ(card->infoLabel()->text(), "Markets close early today.");
  EXPECT_FALSE(card->knowMoreActionButton()->isHidden());
}

} // namespace
