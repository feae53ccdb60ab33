// The error view: what a configuration shows, the action button's retry cycle on the virtual clock, the table
// cell, and the texts and images of failed requests.
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Cards/ErrorView/APIClientErrorTexts.h"
#include "Dazizo/Cards/ErrorView/ZMErrorView.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct RecordingDelegate : ZMErrorViewDelegate {
  void actionButtonTapped(int buttonTagId) override { tags.push_back(buttonTagId); }
  std::vector<int> tags;
};

class ErrorViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
    delegate = std::make_shared<RecordingDelegate>();
  }

  std::shared_ptr<ZMErrorView> place(ZMErrorView::Flow flow) {
    auto view = makeStyled<ZMErrorView>(UIViewStyle(Colors::mf(MFColors::white)), flow);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(view);
    ui::LayoutConstraint::activate({view->topAnchor().constraint(window->topAnchor()),
                                    view->leadingAnchor().constraint(window->leadingAnchor()),
                                    view->widthAnchor().constraintEqualToConstant(375)});
    return view;
  }

  ZMErrorViewParamStruct params(std::string title, std::string description, bool withDelegate, bool loader = true) {
    return ZMErrorViewParamStruct(std::move(title), std::move(description), kit_image::genericError(), "Retry",
                                  withDelegate ? delegate : nullptr, 7, loader);
  }

  void advance(double seconds) {
    for (double t = 0; t < seconds; t += 0.01) {
      clock->advance(0.01);
      foundation::RunLoop::main().drain();
    }
  }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(ErrorViewTest, ConfigurationShowsAndHidesEachElementBothWays) {
  auto view = place(ZMErrorView::Flow::topToBottom);
  struct Case {
    const char* title;
    const char* description;
    bool withDelegate;
  };
  // Reused in turn: each configuration must show exactly what it holds, whatever an earlier one hid.
  for (const Case& c : {Case{"", "Try again later", true}, Case{"No data", "", false},
                        Case{"No data", "Try again", true}, Case{"", "", false}}) {
    SCOPED_TRACE(std::string(c.title) + "|" + c.description + "|" + (c.withDelegate ? "delegate" : "none"));
    view->configure(params(c.title, c.description, c.withDelegate));
    window->layoutIfNeeded();
    const bool titleShown = *c.title != '\0';
    const bool descriptionShown = *c.description != '\0';
    EXPECT_EQ(view->titleLabel()->isHidden(), !titleShown);
    EXPECT_EQ(view->descriptionLabel()->isHidden(), !descriptionShown);
    EXPECT_EQ(view->actionButton->isHidden(), !c.withDelegate);
    const auto image = view->imageView()->frame();
    const auto title = view->titleLabel()->frame();
    const auto description = view->descriptionLabel()->frame();
    const auto button = view->actionButton->frame();
    EXPECT_DOUBLE_EQ(title.minY(), image.maxY() + (titleShown ? 20 : 0));
    EXPECT_DOUBLE_EQ(description.minY(), title.maxY() + (descriptionShown ? 10 : 0));
    EXPECT_DOUBLE_EQ(button.minY(), description.maxY() + (c.withDelegate ? 50 : 0));
    EXPECT_DOUBLE_EQ(button.height(), c.withDelegate ? 46 : 0);
    // Top to bottom: the view ends 15 below the button (or below the description when the button is hidden).
    EXPECT_DOUBLE_EQ(view->frame().height(), button.maxY() + 15);
  }
}

TEST_F(ErrorViewTest, TapsReachTheDelegateWithTheTagAndSpinOnlyWhenAsked) {
  for (bool loader : {true, false}) {
    SCOPED_TRACE(loader);
    auto view = place(ZMErrorView::Flow::centered);
    view->configure(params("Oops", "Something broke", true, loader));
    window->layoutIfNeeded();
    delegate->tags.clear();
    view->actionButton->simulateTap();
    EXPECT_EQ(delegate->tags, std::vector<int>{7});
    EXPECT_EQ(view->actionButton->isAnimating(), loader);
    view->removeFromSuperview();
  }
}

TEST_F(ErrorViewTest, FailedRetrySpinsThenMarksTheErrorAndIsIdleAgainAfterAboutTwoPointSevenSeconds) {
  auto view = place(ZMErrorView::Flow::centered);
  view->configure(params("Oops", "Something broke", true));
  window->layoutIfNeeded();
  view->actionButton->simulateTap();
  ASSERT_TRUE(view->actionButton->isAnimating());
  EXPECT_FALSE(view->actionButton->isUserInteractionEnabled);

  double completedAt = -1;
  double elapsed = 0;
  view->showRetryFailure([&] { completedAt = elapsed; });
  while (completedAt < 0 && elapsed < 6) {
    clock->advance(0.01);
    foundation::RunLoop::main().drain();
    elapsed += 0.01;
    if (elapsed < 0.95) {
      ASSERT_TRUE(view->actionButton->isAnimating()) << "still spinning for the first second";
    }
  }
  EXPECT_NEAR(completedAt, 2.7, 0.05);
  EXPECT_FALSE(view->actionButton->isAnimating());
  EXPECT_TRUE(view->actionButton->isUserInteractionEnabled);
  EXPECT_EQ(view->actionButton->titleLabel()->superview().get(), view->actionButton.get());

  // Tappable again: a second tap spins and reports again.
  view->actionButton->simulateTap();
  EXPECT_TRUE(view->actionButton->isAnimating());
  EXPECT_EQ(delegate->tags, (std::vector<int>{7, 7}));
}

TEST_F(ErrorViewTest, FailureWhileIdleDoesNothingButSuccessStillRuns) {
  auto view = place(ZMErrorView::Flow::centered);
  view->configure(params("Oops", "", true));
  window->layoutIfNeeded();
  bool failureCompleted = false;
  view->showRetryFailure([&] { failureCompleted = true; });
  advance(4);
  EXPECT_FALSE(failureCompleted);

  bool successCompleted = false;
  view->showRetrySuccess([&] { successCompleted = true; });
  advance(4);
  EXPECT_TRUE(successCompleted);
}

TEST_F(ErrorViewTest, InitialisersChooseFlowAndButtonColour) {
  auto plain = makeStyled<ZMErrorView>(UIViewStyle(Colors::mf(MFColors::white)));
  EXPECT_EQ(plain->flow(), ZMErrorView::Flow::centered);
  EXPECT_EQ(test_support::shown(plain->actionButton->backgroundColor()),
            test_support::shown(Colors::eq(EQColors::mainIndigo).uiColor()));
  auto flowed = makeStyled<ZMErrorView>(UIViewStyle(Colors::mf(MFColors::white)), ZMErrorView::Flow::topToBottom);
  EXPECT_EQ(test_support::shown(flowed->actionButton->backgroundColor()),
            test_support::shown(Colors::mf(MFColors::brightSkyBlue).uiColor()));
}

TEST_F(ErrorViewTest, CentredFlowPutsTheImageBottomOnTheCentreLine) {
  auto view = place(ZMErrorView::Flow::centered);
  view->heightAnchor().constraintEqualToConstant(600)->setActive(true);
  view->configure(params("Oops", "Something broke", true));
  window->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(view->imageView()->frame().maxY(), 300);
}

TEST_F(ErrorViewTest, TableCellUsesTopToBottomAndForwardsConfiguration) {
  auto cell = std::make_shared<ZMErrorViewTableViewCell>();
  EXPECT_EQ(cell->errorView()->flow(), ZMErrorView::Flow::topToBottom);
  cell->configure(params("", "Nothing here", false));
  EXPECT_TRUE(cell->errorView()->titleLabel()->isHidden());
  cell->configure(params("Back", "Nothing here", true));
  EXPECT_FALSE(cell->errorView()->titleLabel()->isHidden());
  EXPECT_FALSE(cell->errorView()->actionButton->isHidden());
}

TEST(APIClientErrorTextsTest, TimeOutsAndMissingConnectionsHaveTheirOwnTitlesAndShareTheNoInternetImage) {
  struct Case {
    networking::APIClientError error;
    const char* title;
    bool noInternetImage;
  };
  for (const Case& c :
       {Case{networking::APIClientError::requestTimedOut(), "Request timed out", true},
        Case{networking::APIClientError::noInternetConnection(), "Slow or No Internet Connection", true},
        Case{networking::APIClientError::message("boom"), "Oops! Something went wrong", false},
        Case{networking::APIClientError::tokenExpired(), "Oops! Something went wrong", false}}) {
    EXPECT_EQ(api_client_error::getTitle(c.error), c.title);
    const ui::Image expected = c.noInternetImage ? kit_image::noInternet() : kit_image::genericError();
    EXPECT_EQ(api_client_error::getImage(c.error).pngData(), expected.pngData()) << c.title;
  }
}

} // namespace
