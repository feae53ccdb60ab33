// The info card's and the sleek card's view models: the button's visibility, the message, dismissals, the deep
// link as emitted, and the illustration.
#include "Dazizo/Cards/InfoCard/InfoCardViewModel.h"
#include "Dazizo/Cards/SleekCard/SleekCardViewModel.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"
#include "platform/ui/GraphicsImageRenderer.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::test_support::DriverRecorder;
using dazizo::test_support::FakeMediaService;
using dazizo::test_support::Taps;
using dazizo::test_support::valuesOf;

namespace {

ui::Image smallImage() {
  return ui::GraphicsImageRenderer({4, 4}, {.scale = 1}).image([](ui::GraphicsContext& c) {
    c.setFillColor(ui::Color(1, 0, 0));
    c.fill(ui::Rect{{0, 0}, {4, 4}});
  });
}

struct CardInputs {
  Taps dismiss, cta, third;
  InfoCardViewModelInput info() const { return {dismiss.driver(), cta.driver(), third.driver()}; }
  SleekCardViewModelInput sleek() const { return {dismiss.driver(), cta.driver(), third.driver()}; }
};

class CardViewModelTest : public ::testing::Test {
protected:
  void SetUp() override {
    service = std::make_shared<FakeMediaService>();
    service->images["https://media.duduv.test/media/icon.png"] = smallImage();
  }
  InfoCardViewModel info(std::string image, std::string message, std::string title, std::string link) const {
    return InfoCardViewModel(InfoCardModel(std::move(image), std::move(message), std::move(title), std::move(link)),
                             service);
  }
  SleekCardViewModel sleek(std::string image, std::string message, std::string title, std::string link) const {
    return SleekCardViewModel(SleekCardModel(std::move(image), std::move(message), std::move(title), std::move(link)),
                              service);
  }
  std::shared_ptr<FakeMediaService> service;
  CardInputs inputs;
};

TEST_F(CardViewModelTest, InfoCardHidesItsButtonOnlyWithoutTitleAndLinkButSleekCardWithoutEither) {
  struct Case {
    const char* title;
    const char* link;
    bool infoHides;
    bool sleekHides;
  };
  for (const Case& c : {Case{"", "", true, true}, Case{"Know more", "", false, true},
                        Case{"", "doravorova://x", false, true}, Case{"Know more", "doravorova://x", false, false}}) {
    SCOPED_TRACE(std::string(c.title) + "|" + c.link);
    EXPECT_EQ(valuesOf(info("", "m", c.title, c.link).transform(inputs.info()).hideActionButton),
              std::vector<bool>{c.infoHides});
    EXPECT_EQ(valuesOf(sleek("", "m", c.title, c.link).transform(inputs.sleek()).hideActionButton),
              std::vector<bool>{c.sleekHides});
  }
}

TEST_F(CardViewModelTest, CallToActionEmitsTheDeepLinkExactlyAsEncoded) {
  const std::string link = "doravorova://funds/add?amount=500&note=first top up&ref=a%2Fb#top";
  const std::string expected = "doravorova://funds/add?amount=500&note=first%20top%20up&ref=a%2Fb%23top";
  const auto infoOutput = info("", "m", "Add", link).transform(inputs.info());
  const auto sleekOutput = sleek("", "m", "Add", link).transform(inputs.sleek());
  DriverRecorder<std::string> infoLinks(infoOutput.actionButtonTapTrigger);
  DriverRecorder<std::string> sleekLinks(sleekOutput.actionButtonTapTrigger);
  inputs.cta.tap();
  inputs.cta.tap();
  EXPECT_EQ(infoLinks.values, (std::vector<std::string>{expected, expected}));
  EXPECT_EQ(sleekLinks.values, (std::vector<std::string>{expected, expected}));
}

TEST_F(CardViewModelTest, DismissTapsEmitTheMessageEachTime) {
  for (const std::string message : {"Your KYC is pending", ""}) {
    CardInputs fresh;
    const auto output = info("", message, "", "").transform(fresh.info());
    DriverRecorder<std::string> dismissed(output.dismissTrigger);
    fresh.dismiss.tap();
    fresh.dismiss.tap();
    EXPECT_EQ(dismissed.values, (std::vector<std::string>{message, message}));
  }
}

TEST_F(CardViewModelTest, InfoMessageComesAtOnceAndOnEveryExpansionSleekMessageOnlyAfterLayouts) {
  const auto infoOutput = info("", "Long message", "", "").transform(inputs.info());
  DriverRecorder<std::string> infoMessages(infoOutput.messageTrigger);
  const auto sleekOutput = sleek("", "Sleek message", "", "").transform(inputs.sleek());
  DriverRecorder<std::string> sleekMessages(sleekOutput.messageTrigger);
  EXPECT_EQ(infoMessages.values.size(), 1u);
  EXPECT_TRUE(sleekMessages.values.empty());
  for (int i = 0; i < 3; ++i) {
    inputs.third.tap();
  }
  EXPECT_EQ(infoMessages.values, std::vector<std::string>(4, "Long message"));
  EXPECT_EQ(sleekMessages.values, std::vector<std::string>(3, "Sleek message"));
}

TEST_F(CardViewModelTest, IllustrationIsFetchedFromTheCacheAllowingServiceAndMissingOnesHide) {
  struct Case {
    std::string address;
    bool present;
  };
  for (const Case& c :
       {Case{"https://media.duduv.test/media/icon.png", true},
        Case{"https://media.duduv.test/media/missing.png", false}, Case{"", false}, Case{"not an address", false}}) {
    SCOPED_TRACE(c.address);
    const auto output = info(c.address, "m", "", "").transform(inputs.info());
    DriverRecorder<bool> hidden(output.hideImageTrigger);
    const auto images = valuesOf(output.imageTrigger);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].has_value(), c.present);
    EXPECT_EQ(hidden.values, std::vector<bool>{!c.present});
    EXPECT_EQ(service->requested.back(), c.address);
  }
}

TEST_F(CardViewModelTest, TransformRunsNothingUntilSubscribed) {
  const auto output = info("https://media.duduv.test/media/icon.png", "m", "", "").transform(inputs.info());
  EXPECT_TRUE(service->requested.empty());
  DriverRecorder<std::optional<ui::Image>> images(output.imageTrigger);
  EXPECT_EQ(service->requested.size(), 1u);
}

} // namespace
