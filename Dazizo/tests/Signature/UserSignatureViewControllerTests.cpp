// The signature screen: its sideways layout, strokes and dots drawn on the pad, merging, CLEAR, and SAVE handing
// the drawing to the delegate before the screen leaves.
#include "Dazizo/Signature/UserSignatureViewController.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace dazizo;

namespace {

struct SavingDelegate : UserSignatureViewControllerDelegate {
  void controllerDidSaveSignature(UserSignatureViewController&, std::optional<ui::Image> image) override {
    saved.push_back(std::move(image));
  }
  std::vector<std::optional<ui::Image>> saved;
};

/// The alpha of one pixel of an image drawn at one pixel per point.
int alphaAt(const std::optional<ui::Image>& image, ui::Point point) {
  if (!image || !image->bitmap()) {
    return 0;
  }
  const ui::Bitmap& bitmap = *image->bitmap();
  const int x = static_cast<int>(point.x);
  const int y = static_cast<int>(point.y);
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
    return 0;
  }
  return static_cast<int>(bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)] >> 24);
}

class SignatureTest : public ::testing::Test {
protected:
  SignatureTest() {
    ui::Application::shared().reset();
    navigation->setViewControllers({ui::ViewController::make(), screen}, false);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    foundation::RunLoop::main().drain();
  }
  ~SignatureTest() override { ui::Application::shared().reset(); }

  /// One touch at a point of the pad, in the phase given, delivered to the screen.
  void touch(ui::TouchPhase phase, ui::Point onPad) {
    auto finger = std::make_shared<ui::Touch>();
    finger->phase = phase;
    finger->locationInWindow = screen->drawingImageView()->convertPoint(onPad, nullptr);
    finger->window = window.get();
    const ui::TouchSet touches{finger};
    switch (phase) {
    case ui::TouchPhase::began:
      screen->touchesBegan(touches);
      break;
    case ui::TouchPhase::moved:
      screen->touchesMoved(touches);
      break;
    default:
      screen->touchesEnded(touches);
      break;
    }
  }
  void stroke(std::initializer_list<ui::Point> points) {
    auto at = points.begin();
    touch(ui::TouchPhase::began, *at);
    for (++at; at != points.end(); ++at) {
      touch(ui::TouchPhase::moved, *at);
    }
    touch(ui::TouchPhase::ended, *(points.end() - 1));
  }
  std::optional<ui::Image> merged() const { return screen->finalSignatureImageView()->image(); }
  ui::Size pad() const { return screen->drawingImageView()->frame().size; }

  std::shared_ptr<SavingDelegate> delegate = std::make_shared<SavingDelegate>();
  std::shared_ptr<UserSignatureViewController> screen =
      ui::ViewController::make<UserSignatureViewController>(delegate);
  std::shared_ptr<ui::NavigationController> navigation = ui::ViewController::make<ui::NavigationController>();
  std::shared_ptr<ui::Window> window = ui::View::make<ui::Window>();
};

TEST_F(SignatureTest, APadOnAGreyPanelWithTheButtonsBelowShownSideways) {
  EXPECT_EQ(screen->title(), "Signature");
  EXPECT_DOUBLE_EQ(std::atan2(screen->view()->transform().b, screen->view()->transform().a), std::numbers::pi / 2);
  const ui::Rect padFrame = screen->drawingImageView()->superview()->frame();
  EXPECT_EQ(padFrame.origin, (ui::Point{15, 15}));
  EXPECT_EQ(screen->drawingImageView()->frame(), screen->finalSignatureImageView()->frame());
  EXPECT_GT(pad().width, 0);
  EXPECT_GT(pad().height, 0);
  const auto panel = screen->drawingImageView()->superview()->superview();
  const ui::Rect save = screen->saveButton()->convertRect(screen->saveButton()->bounds(), panel.get());
  EXPECT_DOUBLE_EQ(save.origin.y, padFrame.origin.y + padFrame.size.height + 15);
  EXPECT_EQ(screen->saveButton()->frame().size, (ui::Size{100, 40}));
  EXPECT_EQ(screen->clearButton()->title(ui::ControlState::normal), "CLEAR");
  EXPECT_EQ(screen->saveButton()->title(ui::ControlState::normal), "SAVE");
  EXPECT_EQ(screen->clearButton()->layer()->borderWidth, 1);
  EXPECT_TRUE(screen->saveButton()->isEnabled());
}

TEST_F(SignatureTest, ATapWithoutMovementLeavesARoundDotAndEnablesSave) {
  screen->clearButton()->simulateTap();
  EXPECT_FALSE(screen->saveButton()->isEnabled());
  const ui::Point centre{40, 30};
  stroke({centre});
  EXPECT_TRUE(screen->saveButton()->isEnabled());
  EXPECT_EQ(alphaAt(merged(), centre), 255);
  EXPECT_GT(alphaAt(merged(), {centre.x + 3, centre.y}), 0) << "radius 3.5";
  EXPECT_EQ(alphaAt(merged(), {centre.x + 5, centre.y}), 0);
  EXPECT_EQ(alphaAt(merged(), {centre.x, centre.y - 5}), 0);
}

TEST_F(SignatureTest, StrokesAreStraightSegmentsSevenPointsWideMergedWhenTheTouchEnds) {
  touch(ui::TouchPhase::began, {20, 20});
  touch(ui::TouchPhase::moved, {120, 20});
  EXPECT_EQ(alphaAt(screen->drawingImageView()->image(), {70, 20}), 255);
  EXPECT_EQ(alphaAt(merged(), {70, 20}), 0) << "nothing is merged before the touch ends";
  touch(ui::TouchPhase::moved, {120, 80});
  touch(ui::TouchPhase::ended, {120, 80});
  for (const ui::Point on : {ui::Point{70, 20}, ui::Point{70, 22}, ui::Point{120, 50}}) {
    EXPECT_EQ(alphaAt(merged(), on), 255) << on.x << "," << on.y;
  }
  EXPECT_EQ(alphaAt(merged(), {70, 25}), 0);
  EXPECT_EQ(alphaAt(merged(), {70, 60}), 0);
}

TEST_F(SignatureTest, SaveHandsTheMergedDrawingToTheDelegateAndLeaves) {
  stroke({{20, 20}, {80, 40}});
  touch(ui::TouchPhase::began, {30, 60});
  touch(ui::TouchPhase::moved, {90, 60});
  screen->saveButton()->simulateTap();
  foundation::RunLoop::main().drain();
  ASSERT_EQ(delegate->saved.size(), 1u);
  const auto& signature = delegate->saved[0];
  ASSERT_TRUE(signature);
  EXPECT_EQ(signature->size(), pad());
  EXPECT_EQ(signature->scale(), 1);
  EXPECT_EQ(alphaAt(signature, {50, 30}), 255);
  EXPECT_EQ(alphaAt(signature, {60, 60}), 0) << "a stroke still being drawn is not merged yet";
  EXPECT_EQ(alphaAt(signature, {5, 80}), 0) << "untouched pixels stay transparent";
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(SignatureTest, SaveBeforeAnyTouchOrWithoutADelegateStillLeaves) {
  screen->saveButton()->simulateTap();
  foundation::RunLoop::main().drain();
  EXPECT_TRUE(delegate->saved.empty());
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(SignatureTest, ClearEmptiesBothImagesAndATouchOffThePadDoesNotEnableSave) {
  stroke({{20, 20}, {60, 20}});
  screen->clearButton()->simulateTap();
  EXPECT_FALSE(screen->drawingImageView()->image());
  EXPECT_FALSE(merged());
  EXPECT_FALSE(screen->saveButton()->isEnabled());
  touch(ui::TouchPhase::began, {-10, pad().height + 20});
  EXPECT_FALSE(screen->saveButton()->isEnabled());
  touch(ui::TouchPhase::ended, {-10, pad().height + 20});
  EXPECT_FALSE(screen->saveButton()->isEnabled());
}

TEST_F(SignatureTest, AFingerOnTheTurnedPadReachesTheScreen) {
  const auto onScreen = [&](ui::Point onPad) { return screen->drawingImageView()->convertPoint(onPad, nullptr); };
  ui::TouchSimulator fingers(*window);
  // Across the middle of the pad, which the turned view shows on the portrait screen.
  const ui::Float x = std::floor(pad().width / 2);
  const ui::Float y = std::floor(pad().height / 2);
  fingers.drag(onScreen({x - 30, y}), onScreen({x + 30, y}), 6);
  for (const ui::Point on : {ui::Point{x - 29, y}, ui::Point{x, y}, ui::Point{x + 29, y}}) {
    EXPECT_EQ(alphaAt(merged(), on), 255) << on.x;
  }
}

TEST_F(SignatureTest, TheDelegateIsNotKeptAlive) {
  std::weak_ptr<SavingDelegate> weak = delegate;
  delegate.reset();
  EXPECT_TRUE(weak.expired());
  stroke({{20, 20}});
  screen->saveButton()->simulateTap();
  foundation::RunLoop::main().drain();
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

} // namespace
