#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Video/VideoThumbnailCollectionViewCell.h"
#include "Dazizo/tests/Images/ImageFixtures.h"
#include "VideoTestSupport.h"

#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/ui/Render.h"

using namespace dazizo;
using namespace dazizo::video_test;
using networking::HTTPMethod;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;

namespace {

struct ThumbnailCellTest : VideoFixture {
  std::shared_ptr<VideoThumbnailCollectionViewCell> cell(ui::Float width) {
    auto made = std::make_shared<VideoThumbnailCollectionViewCell>();
    made->setFrame({0, 0, width, width / 1.8});
    made->layoutIfNeeded();
    return made;
  }
  static VideoModel withThumbnail(const std::string& address) {
    auto model = video(kFirstVideo, 1, "Title");
    model.thumbnailURL = address;
    return model;
  }
  /// Puts an image in the shared cache under `address`, as an earlier load would have.
  void cache(const std::string& address, const ui::Color& color) {
    auto client = std::make_shared<FakeAPIClient>();
    client->stub(HTTPMethod::get, address.substr(address.find("/media/")), FakeReply::bytes(200, image_fixtures::pngBytes(color, 18, 10)));
    UIKitMediaFetchService(client).fetchImage(address, false, false).subscribe([](const auto&) {}).dispose();
  }
};

} // namespace

TEST_F(ThumbnailCellTest, AnEmptyAddressShowsAGradientOfTheCellsOwnSize) {
  const auto narrow = cell(90);
  const auto wide = cell(180);
  narrow->configure(VideoThumbnailViewModel(withThumbnail("")));
  wide->configure(VideoThumbnailViewModel(withThumbnail("")));
  advance(1.5); // the cross-dissolve
  ASSERT_TRUE(narrow->thumbnailImageView()->image());
  ASSERT_TRUE(wide->thumbnailImageView()->image());
  EXPECT_EQ(narrow->thumbnailImageView()->image()->size(), (ui::Size{90, 50}));
  EXPECT_EQ(wide->thumbnailImageView()->image()->size(), (ui::Size{180, 100}));
}

TEST_F(ThumbnailCellTest, ALoadedImageFitsOverTheGreyBackground) {
  const auto address = image_fixtures::uniqueURL("thumb.png");
  cache(address, ui::Color::red());
  const auto thumbnail = cell(180);
  thumbnail->configure(VideoThumbnailViewModel(withThumbnail(address)));
  advance(1.5);
  ASSERT_TRUE(thumbnail->thumbnailImageView()->image());
  EXPECT_EQ(thumbnail->thumbnailImageView()->image()->size(), (ui::Size{18, 10}));
  EXPECT_EQ(thumbnail->thumbnailImageView()->contentMode, ui::ContentMode::scaleAspectFit);
  EXPECT_EQ(thumbnail->thumbnailImageView()->backgroundColor(), ui::Color::gray());
}

TEST_F(ThumbnailCellTest, SelectionTurnsTheFrameBlueAndHidesThePlaySymbol) {
  const auto thumbnail = cell(180);
  EXPECT_TRUE(thumbnail->playImageView()->image()) << "the play symbol shows before any selection";
  thumbnail->setSelected(true);
  EXPECT_EQ(thumbnail->bgView()->layer()->borderColor, Colors::mf(MFColors::brightSkyBlue).uiColor().cgColor());
  EXPECT_FALSE(thumbnail->playImageView()->image());
  thumbnail->setSelected(false);
  EXPECT_EQ(thumbnail->bgView()->layer()->borderColor, Colors::mf(MFColors::layerDefaultColor).uiColor().cgColor());
  EXPECT_TRUE(thumbnail->playImageView()->image());

  ui::renderImage(*thumbnail, 1);
  EXPECT_EQ(thumbnail->bgView()->layer()->borderWidth, 1) << "the first drawing sets the border";
}

TEST_F(ThumbnailCellTest, TheDescriptionStreamCarriesTheTitle) {
  auto model = withThumbnail("");
  model.description = "Not this";
  std::vector<std::string> titles;
  rx::DisposeBag bag;
  VideoThumbnailViewModel(model).transform({}).driverDescription.drive([&](const std::string& t) { titles.push_back(t); })
      .disposed(bag);
  EXPECT_EQ(titles, std::vector<std::string>{"Title"});
}
