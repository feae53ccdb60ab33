// The sleek card on screen: what it shows after layout, the debounced call to action from the button and the
// body, dismissal, read more, and a card without a view model.
#include "Dazizo/Cards/SleekCard/SleekerCard.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct RecordingDelegate : SleekerCardViewDelegate {
  void dismissTapped(const std::string& message) override { dismissed.push_back(message); }
  void actionButtonTapped(const std::string& deeplink) override { links.push_back(deeplink); }
  std::vector<std::string> dismissed;
  std::vector<std::string> links;
};

class SleekerCardTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
    delegate = std::make_shared<RecordingDelegate>();
    service = std::make_shared<test_support::FakeMediaService>();
  }

  std::shared_ptr<SleekerCard> place(std::string message, std::string title, std::string link,
                                     std::string image = "https://media.duduv.test/media/missing.png") {
    SleekCardViewModel viewModel(
        SleekCardModel(std::move(image), std::move(message), std::move(title), std::move(link)), service);
    auto card = makeStyled<SleekerCard>(viewModel, delegate);
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(card);
    ui::LayoutConstraint::activate({card->topAnchor().constraint(window->topAnchor(), 50),
                                    card->leadingAnchor().constraint(window->leadingAnchor()),
                                    card->widthAnchor().constraintEqualToConstant(343)});
    window->layoutIfNeeded();
    advance(0);
    return card;
  }

  void advance(double seconds) {
    double t = 0;
    do {
      clock->advance(0.01);
      foundation::RunLoop::main().drain();
      t += 0.01;
    } while (t < seconds);
  }

  /// A point on the card outside its buttons and its message: the bottom of the image column.
  void tapBody(const SleekerCard& card) {
    ui::TouchSimulator(*window).tap({card.frame().minX() + 20, card.frame().maxY() - 5});
  }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<RecordingDelegate> delegate;
  std::shared_ptr<test_support::FakeMediaService> service;
};

TEST_F(SleekerCardTest, ShowsTheMessageOnlyOnceLaidOut) {
  SleekCardViewModel viewModel(SleekCardModel("", "Complete your KYC", "Start", "doravorova://kyc"), service);
  auto card = makeStyled<SleekerCard>(viewModel, delegate);
  EXPECT_EQ(card->messageReadMoreLabel()->text(), "");
  window->addSubview(card);
  card->setFrame({{0, 0}, {343, 120}});
  EXPECT_EQ(card->messageReadMoreLabel()->text(), "") << "not laid out yet";
  advance(0);  // the run loop's display pass lays the window out
  EXPECT_EQ(card->messageReadMoreLabel()->text(), "Complete your KYC");
  EXPECT_EQ(card->actionButton()->title(ui::ControlState::normal), "Start");
  EXPECT_FALSE(card->actionButton()->isHidden());
}

TEST_F(SleekerCardTest, ButtonThenBodyWithinTheDebounceReportOnceAfterTheLastTap) {
  auto card = place("Complete your KYC", "Start now", "doravorova://kyc?step=pan card");
  card->actionButton()->simulateTap();
  advance(0.2);
  tapBody(*card);
  advance(0.29);
  EXPECT_TRUE(delegate->links.empty());
  advance(0.02);
  EXPECT_EQ(delegate->links, std::vector<std::string>{"doravorova://kyc?step=pan%20card"});
  advance(1);
  EXPECT_EQ(delegate->links.size(), 1u);
}

TEST_F(SleekerCardTest, EmptyLinkHidesTheButtonButTheBodyStillReportsAnEmptyLink) {
  auto card = place("Markets are open", "Trade now", "");
  EXPECT_TRUE(card->actionButton()->isHidden());
  tapBody(*card);
  advance(0.35);
  EXPECT_EQ(delegate->links, std::vector<std::string>{""});
}

TEST_F(SleekerCardTest, ClosingReportsTheMessageAtOnceForEveryTap) {
  auto card = place("Markets are open", "Trade now", "doravorova://trade");
  card->dismissButton()->simulateTap();
  card->dismissButton()->simulateTap();
  EXPECT_EQ(delegate->dismissed, (std::vector<std::string>{"Markets are open", "Markets are open"}));
  EXPECT_TRUE(delegate->links.empty());
}

TEST_F(SleekerCardTest, MissingImageHidesTheImageButKeepsItsColumn) {
  auto card = place("Markets are open", "", "");
  EXPECT_TRUE(card->imageView()->isHidden());
  EXPECT_FALSE(card->imageView()->superview()->isHidden());
  EXPECT_DOUBLE_EQ(card->imageView()->superview()->frame().width(), 52);
}

TEST_F(SleekerCardTest, ReleasedDelegateHearsNothing) {
  auto card = place("Markets are open", "Trade", "doravorova://trade");
  delegate.reset();
  card->dismissButton()->simulateTap();
  tapBody(*card);
  advance(0.5);
  EXPECT_EQ(card->messageReadMoreLabel()->text(), "Markets are open");
}

TEST_F(SleekerCardTest, ReadMoreExpandsTheMessageWithoutReporting) {
  const std::string longMessage(
      "Your account opening is almost complete. Upload your signature and a cancelled cheque so that we can verify "
      "your bank account and activate trading in equities, derivatives and mutual funds within one working day.");
  auto card = place(longMessage, "Upload", "doravorova://kyc");
  auto label = card->messageReadMoreLabel();
  ASSERT_NE(label->text(), longMessage) << "the message is cut to three lines";
  EXPECT_NE(label->attributedText().string().find(" Read More"), std::string::npos);
  card->trailingTextTapped();
  EXPECT_EQ(label->numberOfLines(), 0);
  EXPECT_TRUE(delegate->links.empty());
  EXPECT_TRUE(delegate->dismissed.empty());
}

TEST_F(SleekerCardTest, CardMadeWithAStyleShowsTheEmptyLayoutAndReactsToNothing) {
  auto card = makeStyled<SleekerCard>(UIViewStyle(Colors::mf(MFColors::white)));
  window->addSubview(card);
  card->setFrame({{0, 0}, {343, 120}});
  window->layoutIfNeeded();
  card->dismissButton()->simulateTap();
  advance(0.5);
  EXPECT_EQ(card->messageReadMoreLabel()->text(), "");
  EXPECT_TRUE(delegate->dismissed.empty());
}

} // namespace
