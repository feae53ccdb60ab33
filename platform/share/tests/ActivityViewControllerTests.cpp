#include "platform/share/ActivityViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

using namespace share;

namespace {

/// Answers from fixed values and counts each question.
class RecordingSource : public ActivityItemSource {
public:
  std::any activityViewControllerPlaceholderItem(ActivityViewController&) override {
    ++placeholderAsks;
    return std::string("Placeholder");
  }
  std::any activityViewControllerItemForActivityType(ActivityViewController&,
                                                     const std::optional<ActivityType>& type) override {
    askedTypes.push_back(type);
    return std::string("https://duduv.test/share");
  }
  std::optional<LinkMetadata> activityViewControllerLinkMetadata(ActivityViewController&) override {
    if (!withMetadata) {
      return std::nullopt;
    }
    LinkMetadata metadata;
    metadata.title = "A title";
    metadata.url = foundation::URL::fromString("https://duduv.test/share");
    return metadata;
  }

  bool withMetadata = true;
  int placeholderAsks = 0;
  std::vector<std::optional<ActivityType>> askedTypes;
};

std::vector<std::string> strings(const std::vector<std::any>& values) {
  std::vector<std::string> out;
  for (const auto& value : values) {
    const auto* text = std::any_cast<std::string>(&value);
    out.push_back(text ? *text : "<not a string>");
  }
  return out;
}

} // namespace

TEST(ActivityViewControllerTest, RecordsItemsAndActivitiesAsGiven) {
  auto source = std::make_shared<RecordingSource>();
  ActivityViewController sheet({ActivityItem::fromSource(source), ActivityItem::fromValue(std::string("plain"))},
                               {{"com.duduv.copy", "Copy"}});

  ASSERT_EQ(sheet.activityItems().size(), 2u);
  EXPECT_EQ(sheet.activityItems()[0].source, source);
  EXPECT_EQ(std::any_cast<std::string>(sheet.activityItems()[1].value), "plain");
  ASSERT_EQ(sheet.applicationActivities().size(), 1u);
  EXPECT_EQ(sheet.applicationActivities()[0].type, "com.duduv.copy");
  EXPECT_EQ(source->placeholderAsks, 0) << "nothing is asked until the sheet needs it";
}

TEST(ActivityViewControllerTest, SourcesAreAskedForTheirItemsPlainValuesPassThrough) {
  auto source = std::make_shared<RecordingSource>();
  ActivityViewController sheet({ActivityItem::fromSource(source), ActivityItem::fromValue(std::string("plain"))}, {});

  EXPECT_EQ(strings(sheet.placeholderItems()), (std::vector<std::string>{"Placeholder", "plain"}));
  EXPECT_EQ(strings(sheet.itemsToShare("mail")), (std::vector<std::string>{"https://duduv.test/share", "plain"}));
  ASSERT_EQ(source->askedTypes.size(), 1u);
  EXPECT_EQ(source->askedTypes[0], std::optional<ActivityType>("mail"));
}

TEST(ActivityViewControllerTest, PreviewComesFromTheFirstSourceThatGivesOne) {
  auto without = std::make_shared<RecordingSource>();
  without->withMetadata = false;
  auto with = std::make_shared<RecordingSource>();
  ActivityViewController sheet({ActivityItem::fromSource(without), ActivityItem::fromSource(with)}, {});
  ASSERT_TRUE(sheet.linkMetadata());
  EXPECT_EQ(sheet.linkMetadata()->title, std::optional<std::string>("A title"));

  ActivityViewController plain({ActivityItem::fromValue(std::string("x"))}, {});
  EXPECT_FALSE(plain.linkMetadata());
}

TEST(ActivityViewControllerTest, SheetShowsThePreviewTitleAndAddress) {
  auto sheet = ui::ViewController::make<ActivityViewController>(
      std::vector<ActivityItem>{ActivityItem::fromSource(std::make_shared<RecordingSource>())},
      std::vector<Activity>{});
  sheet->view()->layoutIfNeeded();

  std::vector<std::string> texts;
  std::function<void(const ui::View&)> collect = [&](const ui::View& view) {
    if (const auto* label = dynamic_cast<const ui::Label*>(&view)) {
      texts.push_back(label->text());
    }
    for (const auto& child : view.subviews()) {
      collect(*child);
    }
  };
  collect(*sheet->view());
  EXPECT_EQ(texts, (std::vector<std::string>{"A title", "https://duduv.test/share"}));
}

TEST(ItemProviderTest, EachProviderIsItsOwnObjectForTheSameAddress) {
  const auto url = *foundation::URL::fromString("https://duduv.test/a.png");
  auto first = ItemProvider::make(url);
  auto second = ItemProvider::make(url);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->contentsURL(), url);
}
