// The thumbnail strip's layout: item sizes by width and count, the untouched zero frame, and too narrow strips.
#include "Dazizo/VideoLayout/ThumbnailCollectionViewFlowLayout.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct Thumbnails : ui::CollectionViewDataSource {
  int count = 0;
  int numberOfItems(ui::CollectionView&, int) override { return count; }
  std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView&, const ui::IndexPath&) override {
    return std::make_shared<ui::CollectionViewCell>();
  }
};

class ThumbnailLayoutTest : public ::testing::Test {
protected:
  ui::Size preparedItemSize(ui::Float width, int count) {
    thumbnails->count = count;
    strip->setFrame({{0, 0}, {width, 100}});
    strip->reloadData();
    layout->prepare();
    return layout->itemSize;
  }

  std::shared_ptr<ThumbnailCollectionViewFlowLayout> layout = std::make_shared<ThumbnailCollectionViewFlowLayout>();
  std::shared_ptr<ui::CollectionView> strip = std::make_shared<ui::CollectionView>(layout);
  std::shared_ptr<Thumbnails> thumbnails = std::make_shared<Thumbnails>();
  void SetUp() override {
    layout->scrollDirection = ui::CollectionViewScrollDirection::horizontal;
    strip->dataSource = thumbnails;
  }
};

TEST_F(ThumbnailLayoutTest, TwoFillTheWidthAndFromThreeOnTwoAndAPartShow) {
  struct Case {
    ui::Float width;
    int count;
    ui::Size size;
  };
  const Case cases[] = {
      {345, 0, {152, 152 / 1.8}}, {345, 1, {152, 152 / 1.8}}, {345, 2, {152, 152 / 1.8}},
      {345, 3, {128, 128 / 1.8}}, {345, 7, {128, 128 / 1.8}}, {30, 2, {0, 0}},
      {1, 3, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.count) + " items");
    const ui::Size size = preparedItemSize(c.width, c.count);
    EXPECT_DOUBLE_EQ(size.width, c.size.width);
    EXPECT_DOUBLE_EQ(size.height, c.size.height);
    EXPECT_EQ(layout->sectionInset, (ui::EdgeInsets{0, 15, 0, 15}));
    EXPECT_EQ(layout->minimumLineSpacing, 10);
  }
}

TEST_F(ThumbnailLayoutTest, ItemsAreLaidOutWithTheComputedSize) {
  preparedItemSize(345, 3);
  const auto first = layout->layoutAttributesForItem(ui::IndexPath::forItem(1, 0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->frame.origin.x, 15 + 128 + 10);
  EXPECT_EQ(first->frame.size.width, 128);
}

TEST_F(ThumbnailLayoutTest, AZeroFrameLeavesTheOwnersSettings) {
  layout->sectionInset = {1, 2, 3, 4};
  layout->minimumLineSpacing = 3;
  layout->itemSize = {20, 20};
  strip->setFrame({});
  layout->prepare();
  EXPECT_EQ(layout->sectionInset, (ui::EdgeInsets{1, 2, 3, 4}));
  EXPECT_EQ(layout->minimumLineSpacing, 3);
  EXPECT_EQ(layout->itemSize, (ui::Size{20, 20}));
}

TEST(ThumbnailLayoutWithoutStripTest, PreparingWithoutACollectionViewChangesNothing) {
  ThumbnailCollectionViewFlowLayout layout;
  layout.prepare();
  EXPECT_EQ(layout.itemSize, (ui::Size{50, 50}));
  EXPECT_EQ(layout.sectionInset, ui::EdgeInsets{});
}

} // namespace
