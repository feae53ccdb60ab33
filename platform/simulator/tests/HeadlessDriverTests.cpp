// The headless driver: an app launched and used in code, as a person would use the simulator.
#include "platform/foundation/Clock.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/HeadlessDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace simulator;
using ui::Rect;

namespace {

/// A small app: a button that counts taps into a label, and a search field.
class SampleApp : public ui::ApplicationDelegate {
public:
  std::shared_ptr<ui::Label> count = ui::View::make<ui::Label>();
  std::shared_ptr<ui::TextField> field = ui::View::make<ui::TextField>();

  bool didFinishLaunching(ui::Application&, const ui::LaunchOptions&) override {
    window = std::make_shared<ui::Window>();
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    auto button = ui::View::make<ui::Button>(Rect(20, 100, 120, 44));
    button->setTitle("Buy");
    button->addAction([this](ui::Control&) { count->setText("bought " + std::to_string(++taps_)); },
                      ui::ControlEvents::touchUpInside);
    count->setFrame(Rect(20, 160, 300, 30));
    field->setFrame(Rect(20, 220, 300, 40));
    field->accessibilityIdentifier = "search";
    for (const auto& v : std::vector<std::shared_ptr<ui::View>>{button, count, field}) {
      root->view()->addSubview(v);
    }
    return true; // the window is made key and visible by the launch
  }

private:
  int taps_ = 0;
};

class DriverTest : public testing::Test {
protected:
  void SetUp() override { ui::Application::shared().reset(); }
  void TearDown() override { ui::Application::shared().reset(); }
};

TEST_F(DriverTest, TapsTypesAndTakesScreenshotsByWhatIsOnScreen) {
  auto app = std::make_shared<SampleApp>();
  auto driver = HeadlessDriver::launch(app);
  ASSERT_NE(driver, nullptr);
  EXPECT_TRUE(app->window->isKeyWindow());

  ASSERT_TRUE(driver->tap("Buy"));
  ASSERT_TRUE(driver->tap("Buy"));
  EXPECT_EQ(app->count->text(), "bought 2");
  EXPECT_FALSE(driver->tap("Sell")) << "nothing shows that";

  ASSERT_TRUE(driver->tap("search"));
  EXPECT_TRUE(driver->type("HDFC₹"));
  EXPECT_TRUE(driver->press(Key::backspace));
  EXPECT_EQ(app->field->text(), "HDFC");
  EXPECT_TRUE(driver->tap("HDFC")) << "found by the text it shows";

  const auto file = std::filesystem::path(std::getenv("DUDUV_HOME")) / "screen.png";
  ASSERT_TRUE(driver->screenshot(file));
  const auto image = ui::Image::fromPNGFile(file);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->bitmap()->width, 750);
  EXPECT_EQ(image->bitmap()->height, 1624);
}

TEST_F(DriverTest, WaitsInVirtualTimeForWhatTimersDo) {
  foundation::ScopedVirtualClock clock;
  auto app = std::make_shared<SampleApp>();
  auto driver = HeadlessDriver::launch(app);
  ASSERT_NE(driver, nullptr);
  foundation::DispatchQueue::main()->asyncAfter(2.0, [app] { app->count->setText("filled"); });
  const auto seen = [app] { return app->count->text() == "filled"; };
  EXPECT_FALSE(driver->waitUntil(seen, 1.0));
  EXPECT_TRUE(driver->waitUntil(seen, 1.5));
}

} // namespace
