// Views and cells made from interface files: the registry of makers by name, the file's attributes, and
// awakeFromNib, for tables and collections.
#include "platform/ui/CollectionView.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TableView.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

/// Records what an interface file did to it, in order.
struct BadgeView : View {
  std::vector<std::string> log;
  std::string axis;
  double spacing = 0;
  bool setInterfaceAttribute(const std::string& key, const InterfaceAttribute& value) override {
    if (key == "axis" && std::holds_alternative<std::string>(value)) {
      axis = std::get<std::string>(value);
    } else if (key == "spacing" && std::holds_alternative<double>(value)) {
      spacing = std::get<double>(value);
    } else {
      return View::setInterfaceAttribute(key, value);
    }
    log.push_back("set " + key);
    return true;
  }
  void awakeFromNib() override {
    View::awakeFromNib();
    log.push_back("awake");
  }
};

struct BadgeCell : TableViewCell {
  int awakened = 0;
  void awakeFromNib() override { ++awakened; }
};

struct TileCell : CollectionViewCell {
  int awakened = 0;
  void awakeFromNib() override { ++awakened; }
};

struct NibTest : ::testing::Test {
  void SetUp() override { takeLayoutDiagnostics(); }
  void TearDown() override {
    for (const char* name : {"BadgeView", "BadgeCell", "TileCell"}) {
      Nib::unregisterNib(name);
    }
  }
};

} // namespace

TEST_F(NibTest, AViewIsMadeGivenTheFilesAttributesInOrderThenWoken) {
  Nib::registerClass<BadgeView>("BadgeView", {{"axis", std::string("h")}, {"spacing", 8.0}});
  const auto view = std::dynamic_pointer_cast<BadgeView>(Nib("BadgeView").instantiate());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->log, (std::vector<std::string>{"set axis", "set spacing", "awake"}));
  EXPECT_EQ(view->axis, "h");
  EXPECT_EQ(view->spacing, 8);
  // Each instantiation is a new view.
  EXPECT_NE(Nib("BadgeView").instantiate(), view);
  EXPECT_TRUE(takeLayoutDiagnostics().empty());
}

TEST_F(NibTest, AnUnknownKeyIsReportedAndSkippedAndAMissingFileGivesNoView) {
  Nib::registerClass<BadgeView>("BadgeView", {{"colour", Color::red()}, {"spacing", 4.0}});
  const auto view = std::dynamic_pointer_cast<BadgeView>(Nib("BadgeView").instantiate());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->log, (std::vector<std::string>{"set spacing", "awake"}));
  auto messages = takeLayoutDiagnostics();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("'colour'"), std::string::npos);

  EXPECT_FALSE(Nib::isRegistered("Nowhere"));
  EXPECT_EQ(Nib("Nowhere").instantiate(), nullptr);
  messages = takeLayoutDiagnostics();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("'Nowhere'"), std::string::npos);
}

TEST_F(NibTest, TablesMakeNewCellsFromTheFile) {
  Nib::registerClass<BadgeCell>("BadgeCell");
  auto table = std::make_shared<TableView>(Rect(0, 0, 320, 480), TableViewStyle::plain);
  table->registerNib(Nib("BadgeCell"), "BadgeCell");
  const auto first = std::dynamic_pointer_cast<BadgeCell>(table->dequeueReusableCell("BadgeCell", {0, 0}));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->awakened, 1);
  EXPECT_EQ(first->reuseIdentifier(), "BadgeCell");

  // A file that holds no table cell gives no cell, and says so.
  Nib::registerClass<BadgeView>("BadgeView");
  table->registerNib(Nib("BadgeView"), "wrong");
  takeLayoutDiagnostics();
  EXPECT_EQ(table->dequeueReusableCell("wrong", {0, 0}), nullptr);
  EXPECT_FALSE(takeLayoutDiagnostics().empty());
}

TEST_F(NibTest, CollectionsMakeCellsFromTheFile) {
  Nib::registerClass<TileCell>("TileCell");
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  auto collection = std::make_shared<CollectionView>(Rect(0, 0, 320, 480), layout);
  collection->registerNib(Nib("TileCell"), "TileCell");
  const auto cell = std::dynamic_pointer_cast<TileCell>(collection->dequeueReusableCell("TileCell", {0, 0}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->awakened, 1);
  EXPECT_EQ(cell->reuseIdentifier(), "TileCell");
}
