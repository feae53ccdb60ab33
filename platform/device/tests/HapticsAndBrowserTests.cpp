#include "platform/device/Haptics.h"
#include "platform/device/InAppBrowser.h"

#include <gtest/gtest.h>

namespace {

using namespace device;

class HapticsTest : public testing::Test {
protected:
  void SetUp() override { HapticsRecorder::shared().clear(); }
};

TEST_F(HapticsTest, EachGeneratorCallIsRecordedInOrderWithItsGenerator) {
  ImpactFeedbackGenerator light(ImpactFeedbackStyle::light);
  SelectionFeedbackGenerator selection;
  NotificationFeedbackGenerator notification;
  light.prepare();
  light.impactOccurred();
  selection.selectionChanged();
  notification.notificationOccurred(NotificationFeedbackType::error);
  light.impactOccurred(1.7);

  const auto events = HapticsRecorder::shared().events();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].call, HapticEvent::Call::prepare);
  EXPECT_EQ(events[0].style, ImpactFeedbackStyle::light);
  EXPECT_EQ(events[1].call, HapticEvent::Call::impactOccurred);
  EXPECT_EQ(events[1].generatorId, light.generatorId());
  EXPECT_EQ(events[1].intensity, std::nullopt);
  EXPECT_EQ(events[2].kind, HapticGeneratorKind::selection);
  EXPECT_EQ(events[2].call, HapticEvent::Call::selectionChanged);
  EXPECT_EQ(events[3].feedbackType, NotificationFeedbackType::error);
  EXPECT_EQ(events[3].generatorId, notification.generatorId());
  EXPECT_EQ(events[4].intensity, 1.0); // clamped
}

TEST_F(HapticsTest, PlayedLeavesOutPreparationAndTellsGeneratorsApart) {
  ImpactFeedbackGenerator first; // the platform's default style is medium
  ImpactFeedbackGenerator second(ImpactFeedbackStyle::light);
  first.prepare();
  first.impactOccurred();
  second.impactOccurred();
  const auto played = HapticsRecorder::shared().played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].style, ImpactFeedbackStyle::medium);
  EXPECT_EQ(played[1].style, ImpactFeedbackStyle::light);
  EXPECT_NE(played[0].generatorId, played[1].generatorId);
}

class InAppBrowserTest : public testing::Test {
protected:
  void SetUp() override { InAppBrowser::shared().clear(); }
};

TEST_F(InAppBrowserTest, APageIsRecordedWhenItAppearsWithItsSettings) {
  SafariViewController page("https://example.com/pricing");
  page.setDismissButtonStyle(SafariDismissButtonStyle::close);
  EXPECT_TRUE(InAppBrowser::shared().openedPages().empty());

  page.didAppear();
  SafariViewController reader("https://example.com/help", {.entersReaderIfAvailable = true});
  reader.didAppear();

  const auto pages = InAppBrowser::shared().openedPages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (OpenedPage{"https://example.com/pricing", {}, SafariDismissButtonStyle::close}));
  EXPECT_EQ(pages[1].dismissButtonStyle, SafariDismissButtonStyle::done);
  EXPECT_TRUE(pages[1].configuration.entersReaderIfAvailable);
  EXPECT_EQ(InAppBrowser::shared().openedURLs(),
            (std::vector<std::string>{"https://example.com/pricing", "https://example.com/help"}));
}

} // namespace
