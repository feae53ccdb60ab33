#include "Dazizo/Video/PictureInPictureManager.h"
#include "VideoTestSupport.h"

#include "platform/ui/Window.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

class Screen : public ui::ViewController, public PictureInPictureManagerDelegate {
public:
  void viewMovedOutOfView() override { ++movedOut; }
  void pipViewTapped() override { ++tapped; }
  int movedOut = 0;
  int tapped = 0;
};

/// A 390 × 844 screen with a 156 × 87.75 window (40 % of the width at 16 : 9).
struct PictureInPictureManagerTest : VideoFixture {
  PictureInPictureManagerTest() {
    ui::Screen::main().setBounds({0, 0, 390, 844});
    window = ui::View::make<ui::Window>();
    window->setFrame({0, 0, 390, 844});
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    manager = PictureInPictureManager::make(screen, {0, 0, 156, 87.75});
    manager->delegate = screen;
    device::HapticsRecorder::shared().clear();
  }
  std::vector<device::ImpactFeedbackStyle> impacts() const {
    std::vector<device::ImpactFeedbackStyle> styles;
    for (const auto& event : device::HapticsRecorder::shared().played()) {
      styles.push_back(*event.style);
    }
    return styles;
  }

  std::shared_ptr<Screen> screen = ui::ViewController::make<Screen>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<PictureInPictureManager> manager;
  std::shared_ptr<ui::Layer> videoLayer = ui::Layer::make();
};

} // namespace

TEST_F(PictureInPictureManagerTest, HomeFrameAndBandComeFromTheScreenAndTheView) {
  EXPECT_EQ(manager->homeFrame(), ui::Rect(214, 736.25, 156, 87.75));
  const auto band = manager->frameAllowed();
  EXPECT_DOUBLE_EQ(band.minY(), 506.4);
  EXPECT_DOUBLE_EQ(band.width(), 390);
  EXPECT_NEAR(band.height(), 276.175, 1e-9);
}

TEST_F(PictureInPictureManagerTest, ShowingPlacesTheLayerAtHomeAndTapsWhenGrown) {
  manager->addViewToParent(videoLayer);
  const auto container = manager->containerView();
  ASSERT_TRUE(container);
  EXPECT_EQ(container->superview(), screen->view());
  EXPECT_EQ(container->frame(), ui::Rect(214, 736.25, 156, 87.75));
  EXPECT_EQ(videoLayer->superlayer(), container->layer());
  EXPECT_EQ(videoLayer->frame(), ui::Rect(0, 0, 156, 87.75));
  EXPECT_TRUE(videoLayer->animation("insertionAnimation"));
  EXPECT_TRUE(impacts().empty());
  advance(0.35);
  EXPECT_EQ(impacts(), std::vector<device::ImpactFeedbackStyle>{device::ImpactFeedbackStyle::medium});
}

TEST_F(PictureInPictureManagerTest, ASecondAddRemovesTheWindowAndTellsTheDelegateAtTheEnd) {
  manager->addViewToParent(videoLayer);
  const auto container = manager->containerView();
  manager->addViewToParent(ui::Layer::make());
  EXPECT_TRUE(container->gestureRecognizers().empty());
  EXPECT_EQ(screen->movedOut, 0);
  advance(0.35);
  EXPECT_EQ(screen->movedOut, 1);
  EXPECT_FALSE(container->superview());
  EXPECT_FALSE(manager->containerView());
}

TEST_F(PictureInPictureManagerTest, RemovingWithNothingShownDoesNothing) {
  bool handled = false;
  manager->removeViewFromParent([&] { handled = true; });
  advance(1);
  EXPECT_FALSE(handled);
  EXPECT_EQ(screen->movedOut, 0);
}

TEST_F(PictureInPictureManagerTest, TapReachesTheDelegate) {
  manager->addViewToParent(videoLayer);
  advance(0.35);
  ui::TouchSimulator(*window).tap({290, 780});
  EXPECT_EQ(screen->tapped, 1);
}

TEST_F(PictureInPictureManagerTest, DraggedOutOfTheBandItSnapsHomeWithALightTap) {
  manager->addViewToParent(videoLayer);
  advance(0.35);
  device::HapticsRecorder::shared().clear();
  ui::TouchSimulator(*window).drag({290, 780}, {290, 300}, 5, 0.2); // slow: no fling
  EXPECT_FALSE(impacts().empty());
  EXPECT_EQ(impacts().front(), device::ImpactFeedbackStyle::light);
  advance(2);
  const auto home = manager->homeFrame();
  EXPECT_NEAR(manager->containerView()->center().x, home.midX(), 1);
  EXPECT_NEAR(manager->containerView()->center().y, home.midY(), 1);
  EXPECT_EQ(screen->movedOut, 0);
}

TEST_F(PictureInPictureManagerTest, SlowReleaseStaysAndAFastFlingLeavesOnce) {
  manager->addViewToParent(videoLayer);
  advance(0.35);
  ui::TouchSimulator(*window).drag({290, 780}, {250, 760}, 4, 0.2);
  advance(2);
  const auto rested = manager->containerView()->center();
  EXPECT_NEAR(rested.x, 292 - 40, 2) << "a slow release leaves it where it was";
  EXPECT_EQ(screen->movedOut, 0);

  ui::TouchSimulator(*window).drag({250, 760}, {100, 740}, 3, 0.01);
  advance(3);
  EXPECT_EQ(screen->movedOut, 1) << "told once that it left the band";
}
