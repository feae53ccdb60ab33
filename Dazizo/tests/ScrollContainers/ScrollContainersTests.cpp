// Scroll containers: the content view, the keyboard, touches, styles, self-sizing, and where a scroll view stands.
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/ScrollContainers/ScrollViewHelpers.h"
#include "Dazizo/ScrollContainers/ZMConstraintReadyScrollView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

void postKeyboard(const std::string& name, std::optional<ui::Rect> end) {
  foundation::UserInfo info;
  if (end) {
    info[ui::Keyboard::frameEndUserInfoKey] = *end;
  }
  foundation::NotificationCenter::defaultCenter().post(name, nullptr, std::move(info));
}

class ScrollContainerTest : public ::testing::Test {
protected:
  ScrollContainerTest() {
    host->addSubview(scroll);
    view_ext::pinEdges(*scroll, *host);
    auto column = ui::View::make<ui::View>();
    scroll->contentView()->addSubview(column);
    view_ext::pinEdges(*column, *scroll->contentView());
    view_ext::setHeight(*column, 1000);
    column->addSubview(field);
    field->setFrame({20, 900, 200, 40}); // below the screen's 812 points
    host->layoutIfNeeded();
  }

  std::shared_ptr<ui::Window> host = ui::View::make<ui::Window>();
  std::shared_ptr<ZMConstraintReadyScrollView> scroll = ui::View::make<ZMConstraintReadyScrollView>();
  std::shared_ptr<ui::TextField> field = ui::View::make<ui::TextField>();
};

TEST_F(ScrollContainerTest, ContentViewIsAsWideAsTheSuperviewAndSetsTheContentSize) {
  EXPECT_EQ(scroll->contentSize(), (ui::Size{host->bounds().size.width, 1000}));
  EXPECT_FALSE(scroll->showsVerticalScrollIndicator);
  EXPECT_FALSE(scroll->showsHorizontalScrollIndicator);
  EXPECT_EQ(scroll->keyboardDismissMode, ui::KeyboardDismissMode::interactive);
}

TEST_F(ScrollContainerTest, MovingToAnotherSuperviewTiesTheWidthToIt) {
  auto narrow = ui::View::make<ui::View>(ui::Rect{0, 0, 200, 400});
  host->addSubview(narrow);
  narrow->addSubview(scroll);
  view_ext::pinEdges(*scroll, *narrow);
  host->layoutIfNeeded();
  EXPECT_EQ(scroll->contentSize().width, 200);
}

TEST_F(ScrollContainerTest, KeyboardInsetsAndScrollingOnlyWhenTheFieldWouldBeCovered) {
  struct Case {
    const char* name;
    bool responding;
    ui::Rect parentFrame;
    bool scrolls;
  };
  const std::vector<Case> cases{
      {"no responding field", false, {0, 0, 375, 800}, false},
      {"field above the keyboard", true, {0, 0, 375, 1300}, false},
      {"field below the keyboard", true, {0, 0, 375, 800}, true},
  };
  for (const Case& c : cases) {
    scroll->setContentOffset({0, 0});
    scroll->registerTextFieldForKeyboardHandling({field}, c.parentFrame);
    if (c.responding) {
      ASSERT_TRUE(field->becomeFirstResponder());
    } else {
      field->resignFirstResponder();
    }
    postKeyboard(ui::Keyboard::willShowNotification, ui::Rect{0, 500, 375, 300});
    EXPECT_EQ(scroll->contentInset(), (ui::EdgeInsets{0, 0, 300, 0})) << c.name;
    EXPECT_EQ(scroll->scrollIndicatorInsets, (ui::EdgeInsets{0, 0, 300, 0})) << c.name;
    EXPECT_EQ(scroll->contentOffset().y > 0, c.scrolls) << c.name;
  }
}

TEST_F(ScrollContainerTest, KeyboardHidingZeroesBothInsetsEvenAScreensOwn) {
  scroll->setContentInset(ui::EdgeInsets{20, 0, 0, 0});
  postKeyboard(ui::Keyboard::willShowNotification, ui::Rect{0, 500, 375, 300});
  postKeyboard(ui::Keyboard::willHideNotification, ui::Rect{0, 812, 375, 300});
  EXPECT_EQ(scroll->contentInset(), ui::EdgeInsets{});
  EXPECT_EQ(scroll->scrollIndicatorInsets, ui::EdgeInsets{});
}

TEST_F(ScrollContainerTest, NotificationsWithoutAnEndFrameChangeNothing) {
  scroll->setContentInset(ui::EdgeInsets{20, 0, 0, 0});
  for (const std::string& name : {ui::Keyboard::willShowNotification, ui::Keyboard::willHideNotification}) {
    postKeyboard(name, std::nullopt);
    EXPECT_EQ(scroll->contentInset(), (ui::EdgeInsets{20, 0, 0, 0})) << name;
  }
}

TEST_F(ScrollContainerTest, TouchEndsEditingInside) {
  field->becomeFirstResponder();
  scroll->touchesBegan({});
  EXPECT_FALSE(field->isFirstResponder());
}

TEST(ScrollContainerStyleTest, StyleColoursBothViewsAndThePlainInitialiserNeither) {
  const ScrollViewStyle style{Colors::mf(MFColors::iceBlue), Colors::mf(MFColors::squash)};
  auto styled = ui::View::make<ZMConstraintReadyScrollView>(style);
  EXPECT_EQ(styled->backgroundColor()->resolvedColor({}).hexString(),
            Colors::mf(MFColors::squash).uiColor().resolvedColor({}).hexString());
  EXPECT_EQ(styled->contentView()->backgroundColor()->resolvedColor({}).hexString(),
            Colors::mf(MFColors::iceBlue).uiColor().resolvedColor({}).hexString());
  auto plain = ui::View::make<ZMConstraintReadyScrollView>();
  EXPECT_EQ(plain->contentView()->backgroundColor(), std::nullopt);
}

/// Rows of 44 points, as many as the test says.
class Rows : public ui::TableViewDataSource {
public:
  int count = 2;
  int numberOfRows(ui::TableView&, int) override { return count; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath&) override {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::defaultStyle, "row");
  }
};

TEST(AutoSizingTableViewTest, MoreRowsGrowTheContainerWithoutACallFromTheScreen) {
  auto host = ui::View::make<ui::View>(ui::Rect{0, 0, 320, 800});
  auto stack = ui::View::make<ui::StackView>();
  stack->setAxis(ui::LayoutAxis::vertical);
  host->addSubview(stack);
  stack->setTranslatesAutoresizingMaskIntoConstraints(false);
  stack->topAnchor().constraint(host->topAnchor())->setActive(true);
  stack->leftAnchor().constraint(host->leftAnchor())->setActive(true);
  stack->rightAnchor().constraint(host->rightAnchor())->setActive(true);
  auto table = ui::View::make<AutoSizingTableView>();
  table->rowHeight = 44;
  auto rows = std::make_shared<Rows>();
  table->dataSource = rows;
  stack->addArrangedSubview(table);
  table->reloadData();
  host->layoutIfNeeded();
  EXPECT_EQ(stack->frame().size.height, 88);
  rows->count = 5;
  table->reloadData();
  host->layoutIfNeeded();
  EXPECT_EQ(table->intrinsicContentSize().height, 220);
  EXPECT_EQ(stack->frame().size.height, 220);
}

TEST(ScrollViewHelpersTest, BottomAndRightEnd) {
  struct Case {
    ui::Float contentHeight;
    ui::Float offset;
    bool reached;
  };
  const std::vector<Case> cases{{100, 0, false}, {200, 60, true}, {200, 59, false}, {100, 5, true}};
  for (const Case& c : cases) {
    auto scrollView = ui::View::make<ui::ScrollView>(ui::Rect{0, 0, 100, 100});
    ui::ScrollView& scroll = *scrollView;
    scroll.setContentSize({100, c.contentHeight});
    scroll.setContentOffset({0, c.offset});
    EXPECT_EQ(scroll_ext::hasReachedBottom(scroll), c.reached) << c.contentHeight << " " << c.offset;
  }
  auto wideView = ui::View::make<ui::ScrollView>(ui::Rect{0, 0, 100, 100});
  ui::ScrollView& wide = *wideView;
  wide.setContentSize({300, 100});
  wide.setContentOffset({190, 0});
  EXPECT_TRUE(scroll_ext::hasReachedRightEnd(wide));
  wide.setContentOffset({189.5, 0});
  EXPECT_FALSE(scroll_ext::hasReachedRightEnd(wide));
}

TEST(ScrollViewHelpersTest, ScrollingToTheEnds) {
  auto scrollView = ui::View::make<ui::ScrollView>(ui::Rect{0, 0, 100, 100});
  ui::ScrollView& scroll = *scrollView;
  scroll.setContentSize({100, 80});
  scroll_ext::scrollToBottom(scroll, false);
  EXPECT_EQ(scroll.contentOffset(), (ui::Point{0, 0}));
  scroll.setContentSize({100, 300});
  scroll_ext::scrollToBottom(scroll, true);
  EXPECT_EQ(scroll.contentOffset(), (ui::Point{0, 200}));
  scroll_ext::scrollToTop(scroll, false);
  EXPECT_EQ(scroll.contentOffset(), (ui::Point{0, 0}));
}

} // namespace
