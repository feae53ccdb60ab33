// The gallery: a list row per screen that opens it, and every screen drawn to PNG in both appearances.
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/HeadlessDriver.h"
#include "platform/simulator/ViewQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/TableView.h"
#include "tools/kit-gallery/Gallery.h"
#include "tools/kit-gallery/PngExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

/// The first table in `view`'s tree (the list), depth first.
ui::TableView* findTable(ui::View& view) {
  if (auto* table = dynamic_cast<ui::TableView*>(&view)) {
    return table;
  }
  for (const auto& subview : view.subviews()) {
    if (auto* table = findTable(*subview)) {
      return table;
    }
  }
  return nullptr;
}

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
  int row = 0;
  for (const auto& screen : registry.screens()) {
    // Rows below the fold exist only once the list has scrolled to them.
    auto* list = findTable(*driver->host().window());
    ASSERT_NE(list, nullptr);
    list->scrollToRow({row++, 0}, ui::TableViewScrollPosition::middle, false);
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
  // The list itself and every registered screen, each once in either appearance.
  std::vector<std::string> expected;
  for (const auto& slug : [&] {
         std::vector<std::string> slugs{"components"};
         for (const auto& screen : registry.screens())
           slugs.push_back(gallery::slug(screen.name));
         return slugs;
       }()) {
    expected.push_back(slug + "-dark.png");
    expected.push_back(slug + "-light.png");
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(std::binary_search(names.begin(), names.end(), std::string("text-field-light.png")));
  EXPECT_EQ(gallery::slug("Text field (2)"), "text-field-2");
}

} // namespace
