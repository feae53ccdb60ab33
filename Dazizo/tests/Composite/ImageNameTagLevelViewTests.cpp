// The image, name and tags row (and its arrow variant): images given or fetched from the sandbox, chips whose
// deep links reach the delegate, the tag row's inset, reuse and insets.
#include "MediaSandboxTest.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/ImageNameTagLevelView.h"
#include "platform/networking/testing/FakeAPIClient.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::testing::placed;
using dazizo::testing::settle;

namespace {

class RecordingDelegate final : public ImageNameTagLevelViewDelegate {
public:
  void navigateToDeeplink(const std::string& deeplink) override { links.push_back(deeplink); }
  std::vector<std::string> links;
};

class ImageNameTagLevelViewTest : public dazizo::testing::MediaSandboxTest {
protected:
  ImageNameTagLevelView::AnyViewModel viewModel(ImageNameTagLevelView::Model model,
                                                std::shared_ptr<UIKitMediaFetchServiceable> with = nullptr) {
    return ImageNameTagLevelView::AnyViewModel(ImageNameTagLevelVM(std::move(model), with ? with : service));
  }
  void tapChip(const std::shared_ptr<ImageNameTagLevelView>& row, std::size_t index) {
    const auto chip = std::static_pointer_cast<TagView>(row->tagStackView()->arrangedSubviews().at(index));
    const auto frame = chip->containerView();
    ui::TouchSimulator(*window).tap(frame->convertPoint({frame->bounds().midX(), frame->bounds().midY()}, window.get()));
    settle(window);
  }
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(ImageNameTagLevelViewTest, AChipTapDeliversItsDeepLinkOnlyWhenThereIsOne) {
  auto row = placed(window, makeStyled<ImageNameTagLevelView>(), 340);
  row->delegate = delegate;
  row->configure(viewModel(ImageNameTagLevelView::Model::withImage(
      kit_image::bankIcon(), "Nippon India ETF Nifty BeES",
      {Tag{"A", "duduv://etf/a"}, Tag{"B", std::nullopt}, Tag{"C", ""}})));
  settle(window);
  const auto& chips = row->tagStackView()->arrangedSubviews();
  ASSERT_EQ(chips.size(), 3u);
  EXPECT_DOUBLE_EQ(chips[1]->frame().minX(), chips[0]->frame().maxX() + 8);
  for (std::size_t i = 0; i < 3; ++i) {
    tapChip(row, i);
  }
  EXPECT_EQ(delegate->links, std::vector<std::string>{"duduv://etf/a"});
  EXPECT_GT(row->tagScrollView()->bounds().size.height, 0);
}

TEST_F(ImageNameTagLevelViewTest, AGivenImageShowsAtOnceWithoutAFetch) {
  auto fake = std::make_shared<networking::testing::FakeAPIClient>();
  auto row = placed(window, makeStyled<ImageNameTagLevelView>(), 340);
  row->configure(viewModel(ImageNameTagLevelView::Model::withImage(kit_image::bankIcon(), "Bank", {}),
                           std::make_shared<UIKitMediaFetchService>(fake)));
  EXPECT_EQ(row->imageView()->image(), kit_image::bankIcon());
  EXPECT_TRUE(fake->capturedRequests().empty());
  EXPECT_EQ(row->tagScrollView()->bounds().size.height, 0) << "no tags, no row";
  EXPECT_DOUBLE_EQ(row->tagScrollView()->frame().minY(), row->title()->frame().maxY() + 8);
}

TEST_F(ImageNameTagLevelViewTest, AFetchedImageComesFromTheSandboxOrFallsBackToThePlaceholder) {
  auto row = placed(window, makeStyled<ImageNameTagLevelView>(), 340);
  row->configure(viewModel(
      ImageNameTagLevelView::Model::withUrl(media("logo-small.png"), "Logo", kit_image::placeholder(), {})));
  waitFor([&] { return row->imageView()->image().has_value(); });
  ASSERT_TRUE(row->imageView()->image());
  EXPECT_EQ(row->imageView()->image()->size(), (ui::Size{64, 64}));

  auto failed = placed(window, makeStyled<ImageNameTagLevelView>(), 340, std::nullopt, {10, 300});
  failed->configure(viewModel(
      ImageNameTagLevelView::Model::withUrl(media("not-an-image.png"), "Broken", kit_image::placeholder(), {})));
  waitFor([&] { return failed->imageView()->image().has_value(); });
  EXPECT_EQ(failed->imageView()->image(), kit_image::placeholder());

  auto none = placed(window, makeStyled<ImageNameTagLevelView>(), 340, std::nullopt, {10, 500});
  none->configure(viewModel(ImageNameTagLevelView::Model::withUrl(std::nullopt, "None", kit_image::placeholder(), {})));
  settle(window);
  EXPECT_FALSE(none->imageView()->image().has_value());
}

TEST_F(ImageNameTagLevelViewTest, TheTagRowStartsBesideOrBelowTheImage) {
  struct Case {
    std::string title;
    ui::Float left;
  };
  std::string longTitle;
  for (int i = 0; i < 30; ++i) {
    longTitle += "Exchange traded fund ";
  }
  for (const auto& c : {Case{"Short", 50 + 5}, Case{longTitle, 5}}) {
    auto row = placed(window, makeStyled<ImageNameTagLevelView>(), 200);
    row->configure(viewModel(ImageNameTagLevelView::Model::withImage(kit_image::bankIcon(), c.title, {Tag{"X", "x"}})));
    settle(window);
    EXPECT_EQ(row->tagScrollView()->contentInset().left, c.left) << c.title.size();
    const auto& excluded = row->title()->textContainer().exclusionPaths();
    ASSERT_EQ(excluded.size(), 1u);
    EXPECT_EQ(excluded.front().bounds(), (ui::Rect{{0, 0}, {50, 50}})) << "the title flows around the image";
    row->removeFromSuperview();
  }
}

TEST_F(ImageNameTagLevelViewTest, ConfiguringAgainAppendsChipsAndReuseClearsThem) {
  auto row = placed(window, makeStyled<ImageNameTagLevelView>(), 340);
  row->delegate = delegate;
  const auto model = ImageNameTagLevelView::Model::withImage(kit_image::bankIcon(), "Fund", {Tag{"Gold", "g"}});
  row->configure(viewModel(model));
  row->configure(viewModel(model));
  settle(window);
  EXPECT_EQ(row->tagStackView()->arrangedSubviews().size(), 2u);
  tapChip(row, 0);
  EXPECT_EQ(delegate->links, (std::vector<std::string>{"g", "g"})) << "once per configuration";

  row->prepareForReuse();
  EXPECT_TRUE(row->tagStackView()->arrangedSubviews().empty());
  EXPECT_FALSE(row->imageView()->image().has_value());
}

TEST_F(ImageNameTagLevelViewTest, AReuseWhileLoadingDropsTheLateImage) {
  auto fake = std::make_shared<networking::testing::FakeAPIClient>();
  fake->setHoldReplies(true);
  const std::string url = "https://media.duduv.test/media/late-" + std::to_string(port) + ".png";
  fake->stub(networking::HTTPMethod::get, url.substr(url.find("/media/")),
             networking::testing::FakeReply::empty(404));
  auto row = placed(window, makeStyled<ImageNameTagLevelView>(), 340);
  row->configure(viewModel(ImageNameTagLevelView::Model::withUrl(url, "Late", kit_image::placeholder(), {}),
                           std::make_shared<UIKitMediaFetchService>(fake)));
  row->prepareForReuse();
  fake->deliverPending();
  settle(window);
  EXPECT_FALSE(row->imageView()->image().has_value());
}

TEST_F(ImageNameTagLevelViewTest, InsetsChangeOnlyWhenTheyDiffer) {
  auto row = placed(window, makeStyled<ImageNameTagLevelView>(), 340);
  row->updateConstraints(16, 16);
  row->updateConstraints(16, 16);
  settle(window);
  EXPECT_EQ(row->containerView()->frame(), (ui::Rect{{16, 0}, {308, row->bounds().size.height}}));
}

TEST_F(ImageNameTagLevelViewTest, TheArrowRowForwardsItsDelegateSoDeepLinksArrive) {
  auto row = placed(window, makeStyled<ImageNameTagLevelArrowView>(UIViewStyle(Colors::eq(EQColors::mainIndigo))), 340);
  row->setDelegate(delegate);
  row->configure(viewModel(ImageNameTagLevelView::Model::withImage(kit_image::bankIcon(), "Fund", {Tag{"Debt", "d"}})));
  settle(window);
  tapChip(row->tagLevelView(), 0);
  EXPECT_EQ(delegate->links, std::vector<std::string>{"d"});
  const auto arrow = row->forwardArrow()->frame();
  EXPECT_DOUBLE_EQ(arrow.minY(), 0);
  EXPECT_DOUBLE_EQ(arrow.maxX(), 340);
  EXPECT_DOUBLE_EQ(arrow.minX(), row->tagLevelView()->frame().maxX() + 15);
  row->prepareForReuse();
  EXPECT_TRUE(row->tagLevelView()->tagStackView()->arrangedSubviews().empty());
}

} // namespace
