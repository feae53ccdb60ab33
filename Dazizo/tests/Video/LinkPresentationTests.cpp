#include "Dazizo/Video/LinkPresentation.h"
#include "VideoTestSupport.h"

#include "platform/ui/Window.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

const std::string kNoURL = "not a url";
using LinkPresentationTest = VideoFixture;

} // namespace

TEST_F(LinkPresentationTest, MetadataCarriesWhatFormsAURL) {
  struct Case {
    std::optional<std::string> image;
    std::optional<std::string> video;
    bool providers;
    bool remoteVideo;
  };
  for (const auto& c : {Case{std::nullopt, std::nullopt, false, false},
                        Case{"https://img.duduv.test/a.png", "https://media.duduv.test/v.mp4", true, true},
                        Case{kNoURL, kNoURL, false, false}}) {
    const auto metadata = LinkPresentationModel{"Funds", c.image, "https://duduv.test/funds", c.video}.lpLinkMetaData();
    ASSERT_TRUE(metadata.originalURL);
    EXPECT_EQ(metadata.originalURL->absoluteString(), "https://duduv.test/funds");
    EXPECT_EQ(metadata.url, metadata.originalURL);
    EXPECT_EQ(metadata.title, std::optional<std::string>("Funds"));
    EXPECT_EQ(static_cast<bool>(metadata.imageProvider), c.providers);
    EXPECT_EQ(static_cast<bool>(metadata.iconProvider), c.providers);
    EXPECT_EQ(metadata.remoteVideoURL.has_value(), c.remoteVideo);
    if (c.providers) {
      EXPECT_NE(metadata.imageProvider, metadata.iconProvider) << "two providers of one address";
      EXPECT_EQ(metadata.imageProvider->contentsURL().absoluteString(), *c.image);
    }
  }
}

TEST_F(LinkPresentationTest, EachCallBuildsNewProviders) {
  const LinkPresentationModel model{"T", "https://img.duduv.test/a.png", "https://duduv.test", std::nullopt};
  EXPECT_NE(model.lpLinkMetaData().imageProvider, model.lpLinkMetaData().imageProvider);
}

TEST_F(LinkPresentationTest, TheSheetSharesTheLinkStringEvenWhenItIsNoURL) {
  auto window = ui::View::make<ui::Window>();
  auto screen = ui::ViewController::make<ui::ViewController>();
  window->setRootViewController(screen);
  window->makeKeyAndVisible();

  auto activity = std::make_shared<LinkPresentationActivity>(LinkPresentationModel{"Title", std::nullopt, kNoURL, std::nullopt});
  link_presentation::presentLinkMetadata(*screen, activity);
  auto sheet = std::dynamic_pointer_cast<share::ActivityViewController>(screen->presentedViewController());
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->activityItems().size(), 1u);
  EXPECT_EQ(sheet->activityItems()[0].source, activity);
  EXPECT_TRUE(sheet->applicationActivities().empty());

  EXPECT_EQ(std::any_cast<std::string>(sheet->placeholderItems().at(0)), "Title");
  for (const auto& type : {std::optional<share::ActivityType>(), std::optional<share::ActivityType>("mail")}) {
    EXPECT_EQ(std::any_cast<std::string>(sheet->itemsToShare(type).at(0)), kNoURL);
  }
  const auto preview = sheet->linkMetadata();
  ASSERT_TRUE(preview);
  EXPECT_FALSE(preview->originalURL);
  EXPECT_FALSE(preview->url);
  EXPECT_EQ(preview->title, std::optional<std::string>("Title"));
}
