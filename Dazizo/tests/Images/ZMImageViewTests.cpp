// The remote image view against the scripted client: fallback, cross-dissolve, the shared cache, the latest call
// winning, shapes and the tap margin.
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Theme/Colors.h"
#include "Dazizo/tests/Images/ImageFixtures.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/ui/Animation.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;
using networking::HTTPMethod;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;

namespace {

class ZMImageViewTest : public ::testing::Test {
protected:
  std::shared_ptr<ZMImageView> makeView(ZMImageView::ViewType type = ZMImageView::ViewType::none) {
    return ZMImageView::make(std::make_shared<UIKitMediaFetchService>(client), type, {{0, 0}, {40, 40}});
  }
  std::string stubbedURL(const std::string& name, const ui::Color& color) {
    const std::string url = image_fixtures::uniqueURL(name);
    client->stub(HTTPMethod::get, url.substr(url.find("/media/")), FakeReply::bytes(200, image_fixtures::pngBytes(color)));
    return url;
  }
  /// The colour a view shows: the fixtures are one colour each.
  static std::optional<ui::Color> shownColor(const ZMImageView& view) {
    return view.image() ? ui::areaAverageColor(*view.image()) : std::nullopt;
  }
  static bool crossDissolved(const ZMImageView& view) {
    const auto transition = view.layer()->animation("transition");
    return transition && transition->duration == 1.0;
  }
  void drainMainQueue() { foundation::RunLoop::main().drain(); }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<FakeAPIClient> client = std::make_shared<FakeAPIClient>();
};

TEST_F(ZMImageViewTest, WithoutAnAddressTheDefaultCrossDissolvesInOnTheNextTurnEvenWithAnimationOff) {
  const auto view = makeView();
  view->setImage(std::optional<std::string>(), false, std::nullopt, true);
  EXPECT_FALSE(view->image()) << "nothing before the next main-queue turn";
  drainMainQueue();
  EXPECT_EQ(view->image(), kit_image::placeholder());
  EXPECT_TRUE(crossDissolved(*view));
  EXPECT_TRUE(client->capturedRequests().empty());
}

TEST_F(ZMImageViewTest, AnEmptyAddressShowsTheDefaultWithoutARequest) {
  const auto view = makeView();
  const ui::Image fallback = kit_image::eyeOpen();
  ::testing::internal::CaptureStdout();
  view->setImage(std::string(), false, fallback);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "setImage called for \n");
  drainMainQueue();
  EXPECT_EQ(view->image(), fallback);
  EXPECT_TRUE(client->capturedRequests().empty());
}

TEST_F(ZMImageViewTest, ASecondViewOfACachedAddressMakesNoRequestAndStillCrossDissolves) {
  const std::string url = stubbedURL("logo.png", ui::Color::red());
  const auto first = makeView();
  first->setImage(url);
  drainMainQueue();
  EXPECT_EQ(shownColor(*first), ui::Color::red());
  ASSERT_EQ(client->capturedRequests().size(), 1u);

  struct Case {
    bool disableAnimation;
    bool shownDuringTheCall;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.disableAnimation);
    const auto second = makeView();
    second->setImage(url, false, std::nullopt, c.disableAnimation);
    EXPECT_EQ(second->image().has_value(), c.shownDuringTheCall);
    drainMainQueue();
    EXPECT_EQ(shownColor(*second), ui::Color::red());
    EXPECT_EQ(crossDissolved(*second), !c.disableAnimation);
  }
  EXPECT_EQ(client->capturedRequests().size(), 1u) << "every later view hits the cache";
}

TEST_F(ZMImageViewTest, AFailedLoadLeavesTheDefaultImage) {
  const std::string url = image_fixtures::uniqueURL("missing.png");
  client->stub(HTTPMethod::get, url.substr(url.find("/media/")), FakeReply::empty(404));
  const auto view = makeView();
  view->setImage(url);
  drainMainQueue();
  EXPECT_EQ(view->image(), kit_image::placeholder());
}

TEST_F(ZMImageViewTest, TheLatestCallWinsWhateverOrderTheLoadsFinishIn) {
  const std::string older = stubbedURL("older.png", ui::Color::red());
  const std::string newer = stubbedURL("newer.png", ui::Color::blue());
  client->setHoldReplies(true);
  const auto view = makeView();
  view->setImage(older);
  view->setImage(newer);
  EXPECT_EQ(client->cancelledCount(), 1u) << "the older load is cancelled";
  client->deliverPending();
  drainMainQueue();
  EXPECT_EQ(shownColor(*view), ui::Color::blue());

  // An older result already queued for its cross-dissolve does not overwrite a newer image either.
  client->setHoldReplies(false);
  view->setImage(older);
  view->setImage(std::optional<std::string>(newer), false, std::nullopt, true);
  drainMainQueue();
  EXPECT_EQ(shownColor(*view), ui::Color::blue());
}

TEST_F(ZMImageViewTest, ALoadThatFinishesAfterTheViewIsGoneDoesNothing) {
  const std::string url = stubbedURL("late.png", ui::Color::red());
  client->setHoldReplies(true);
  auto view = makeView();
  view->setImage(url);
  view.reset();
  EXPECT_EQ(client->cancelledCount(), 1u);
  EXPECT_EQ(client->deliverPending(), 0u);
  drainMainQueue();
}

TEST_F(ZMImageViewTest, ShapesOfTheViewTypes) {
  struct Case {
    ZMImageView::ViewType type;
    ui::Float cornerRadius;
    ui::Float borderWidth;
    bool clips;
  };
  const Case cases[] = {
      {ZMImageView::ViewType::borderedSquircle, 4, 1, true},
      {ZMImageView::ViewType::squircle, 4, 0, false},
      {ZMImageView::ViewType::rounded, 20, 0, true},
      {ZMImageView::ViewType::none, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const auto view = ZMImageView::make(std::make_shared<UIKitMediaFetchService>(client), c.type, {{0, 0}, {40, 100}});
    view->layoutSubviews();
    EXPECT_EQ(view->layer()->cornerRadius, c.cornerRadius);
    EXPECT_EQ(view->layer()->borderWidth, c.borderWidth);
    EXPECT_EQ(view->clipsToBounds(), c.clips);
  }
  // The bordered squircle's border follows the appearance.
  auto window = std::make_shared<ui::Window>();
  const auto bordered = makeView(ZMImageView::ViewType::borderedSquircle);
  window->addSubview(bordered);
  EXPECT_EQ(bordered->layer()->borderColor, Colors::mf(MFColors::paleGrey).uiColor().resolvedColor({}));
  ui::TraitCollection dark;
  dark.userInterfaceStyle = ui::UserInterfaceStyle::dark;
  window->setTraitOverrides(dark);
  EXPECT_EQ(bordered->layer()->borderColor, Colors::mf(MFColors::paleGrey).uiColor().resolvedColor(dark));

  const auto capsule = std::make_shared<RoundedImageView>();
  capsule->setFrame({{0, 0}, {40, 100}});
  capsule->layoutSubviews();
  EXPECT_EQ(capsule->layer()->cornerRadius, 50) << "half the height, whatever the width";
  EXPECT_TRUE(capsule->clipsToBounds());
}

TEST_F(ZMImageViewTest, TheTapMarginGrowsTheBoundsOnEverySide) {
  const auto view = ZMImageView::make(std::make_shared<UIKitMediaFetchService>(client), ZMImageView::ViewType::none,
                                      {{0, 0}, {20, 20}});
  EXPECT_FALSE(view->pointInside({-1, 10}));
  view->increaseTapAreaBy(10);
  for (const ui::Point inside : {ui::Point{-10, -10}, ui::Point{29.9, 29.9}, ui::Point{10, -10}}) {
    EXPECT_TRUE(view->pointInside(inside)) << inside.x << "," << inside.y;
  }
  EXPECT_FALSE(view->pointInside({-10.5, 10}));
  EXPECT_FALSE(view->pointInside({10, 30.5}));
  view->increaseTapAreaBy(0);
  EXPECT_FALSE(view->pointInside({-1, 10}));
}

TEST_F(ZMImageViewTest, ResizingToNothingKeepsTheImageAndSaysSo) {
  const auto view = makeView();
  view->setImage(kit_image::eyeOpen(), false);
  ::testing::internal::CaptureStderr();
  view->resizeAndSetBackgroundImage(kit_image::eyeClosed(), {0, 0});
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not set bg image"), std::string::npos);
  drainMainQueue();
  EXPECT_EQ(view->image(), kit_image::eyeOpen());

  view->resizeAndSetBackgroundImage(kit_image::eyeClosed(), {8, 6});
  drainMainQueue();
  ASSERT_TRUE(view->image());
  EXPECT_EQ(view->image()->size(), (ui::Size{8, 6}));
}

} // namespace
