// Every named image of the kit is in its asset folder, and a missing name is reported and empty.
#include "Dazizo/Assets/ZMUIKit.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

TEST(KitAssetsTest, EveryListedNameLoadsWithPixels) {
  (void)ZMUIKit::takeMissingAssetDiagnostics();
  struct Named {
    const char* accessor;
    ui::Image image;
  };
  std::vector<Named> images;
#define DAZIZO_LOAD_ASSET(accessor, name) images.push_back({#accessor, kit_image::accessor()});
  DAZIZO_KIT_ASSETS(DAZIZO_LOAD_ASSET)
#undef DAZIZO_LOAD_ASSET
  for (const Named& named : images) {
    EXPECT_TRUE(named.image.hasPixels()) << named.accessor;
    EXPECT_GT(named.image.size().width, 0) << named.accessor;
  }
  EXPECT_TRUE(ZMUIKit::takeMissingAssetDiagnostics().empty());
}

TEST(KitAssetsTest, RenamedAccessorsLoadTheirOwnAssets) {
  EXPECT_EQ(kit_image::tipsImage(), kit_image::bulb());
  EXPECT_EQ(kit_image::muteIcon(), ZMUIKit::image("volumeOff"));
  EXPECT_EQ(kit_image::closeButton(), ZMUIKit::image("eq_closeIcon"));
  EXPECT_EQ(kit_image::backArrow().tintColor(), std::nullopt);
}

TEST(KitAssetsTest, AMissingNameIsAnEmptyImageWithAnObservableDiagnostic) {
  (void)ZMUIKit::takeMissingAssetDiagnostics();
  const ui::Image missing = ZMUIKit::image("noSuchAsset");
  EXPECT_FALSE(missing.hasPixels());
  EXPECT_EQ(missing.size(), (ui::Size{0, 0}));
  EXPECT_EQ(ZMUIKit::takeMissingAssetDiagnostics(),
            std::vector<std::string>{"Missing Asset in ZMUIKit with name: noSuchAsset"});
}

TEST(KitAssetsTest, BackwardsArrowsAreTintedFromIOS13AndThePlainBackArrowBefore) {
  const ui::Image arrow = kit_image::backwardsArrow();
  ASSERT_TRUE(arrow.tintColor().has_value());
  EXPECT_EQ(arrow.renderingMode(), ui::ImageRenderingMode::alwaysOriginal);
  EXPECT_EQ(arrow.tintColor()->resolvedColor({}).hexString(), "#727682FF");
  ui::Device::setSystemVersion("12.0");
  EXPECT_EQ(kit_image::backwardsArrowWhite(), kit_image::backArrow());
  ui::Device::reset();
}

} // namespace
