// The gallery: a list row per screen that opens it, and every screen drawn to PNG in both appearances.
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/HeadlessDriver.h"
#include "platform/simulator/ViewQuery.h"
#include "platform/ui/Application.h"
#include "tools/kit-gallery/Gallery.h"
#include "tools/kit-gallery/PngExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

class GalleryTest : public testing::Test {
protected:
  void SetUp() override {
    ui::Application::shared().reset();
    gallery::addAllScreens(registry);
  }
  void TearDown() override { ui::Application::shared().reset(); }
  gallery::Registry registry;
};

TEST_F(GalleryTest, EveryListRowOpensItsScreenAndBackReturns) {
  auto driver = simulator::HeadlessDriver::launch(gallery::makeAppDelegate(registry));
  ASSERT_NE(driver, nullptr);
  for (const auto& screen : registry.screens()) {
    ASSERT_TRUE(driver->tap(screen.name)) << screen.name;
    const auto title = [&] {
      auto shown = simulator::findView(*driver->host().window(), "gallery.title");
      return shown && simulator::shownText(*shown) == screen.name;
    };
    EXPECT_TRUE(driver->waitUntil(title, 2)) << screen.name << " opens";
    ASSERT_TRUE(driver->tap("gallery.back")) << screen.name;
    foundation::RunLoop::main().drain();
  }
  auto listTitle = simulator::findView(*driver->host().window(), "gallery.title");
  ASSERT_NE(listTitle, nullptr);
  EXPECT_EQ(simulator::shownText(*listTitle), "Components") << "back on the list";
}

TEST_F(GalleryTest, ExportsEveryScreenInLightAndDark) {
  const auto dir = std::filesystem::path(std::getenv("DUDUV_HOME")) / "gallery";
  ASSERT_TRUE(gallery::exportPNGs(registry, dir));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"buttons-dark.png", "buttons-light.png", "components-dark.png",
                                             "components-light.png", "labels-dark.png", "labels-light.png",
                                             "text-field-dark.png", "text-field-light.png"}));
  EXPECT_EQ(gallery::slug("Text field (2)"), "text-field-2");
}

} // namespace
