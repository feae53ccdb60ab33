// The image-and-label item and the action bar built from it: layout, keys reported on taps, separators, rebuilding.
#include "CompositeTestSupport.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/ImageLabelViewStack.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::testing::hex;
using dazizo::testing::placed;
using dazizo::testing::settle;

namespace {

class RecordingDelegate final : public ImageLabelViewDelegate {
public:
  void viewWithKeyClicked(const std::string& key) override { keys.push_back(key); }
  std::vector<std::string> keys;
};

LabelStyle actionStyle() {
  return LabelStyle(Font::eq(EQFont::muliSemiBold, ZMFontSizes::fontSize12), Colors::eq(EQColors::mainIndigo));
}

ImageLabelViewModel action(const std::string& label, const std::string& key) {
  return ImageLabelViewModel(std::make_shared<ImageLabelViewData>(kit_image::addIcon(), label), key);
}

ImageLabelViewStackViewModel bar(std::vector<ImageLabelViewModel> items) {
  return ImageLabelViewStackViewModel(std::make_shared<ImageLabelViewStackModel>(std::move(items)));
}

class ImageLabelViewTest : public ::testing::Test {
protected:
  void tapAt(ui::Point inWindow) {
    ui::TouchSimulator(*window).tap(inWindow);
    settle(window);
  }
  ui::Point centreOf(const ui::View& view) {
    return view.convertPoint({view.bounds().midX(), view.bounds().midY()}, window.get());
  }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  rx::DisposeBag bag;
};

TEST_F(ImageLabelViewTest, TheItemCentresIconAndTextAndReportsItsKeyOnlyInside) {
  auto item = placed(window, makeStyled<ImageLabelView>(actionStyle(), delegate), 200);
  item->configure(ImageLabelViewVM(std::make_shared<ImageLabelViewData>(kit_image::addIcon(), "Modify")));
  settle(window);
  EXPECT_EQ(hex(item->backgroundColor()), hex(Colors::eq(EQColors::newLines)));
  EXPECT_EQ(hex(item->outerView()->backgroundColor()), hex(Colors::eq(EQColors::clear)));
  EXPECT_EQ(item->bounds().size.height, 34);
  const auto group = item->outerView()->frame();
  EXPECT_NEAR(group.midX(), 100, 0.01);
  EXPECT_EQ(item->image()->frame(), (ui::Rect{{8, 8}, {18, 18}}));
  EXPECT_DOUBLE_EQ(group.size.width, 8 + 18 + 5 + item->label()->frame().size.width + 15);

  tapAt(centreOf(*item));
  EXPECT_TRUE(delegate->keys.empty()) << "no key yet";
  item->key = "modify";
  tapAt(centreOf(*item));
  tapAt(item->convertPoint({2, 17}, window.get()));
  EXPECT_EQ(delegate->keys, std::vector<std::string>{"modify"});
}

TEST_F(ImageLabelViewTest, ASecondConfigureReplacesTheFirstAndAGoneDelegateIsNotCalled) {
  auto item = placed(window, makeStyled<ImageLabelView>(actionStyle(), delegate), 200);
  item->configure(ImageLabelViewVM(std::make_shared<ImageLabelViewData>(kit_image::addIcon(), "Modify")));
  item->configure(ImageLabelViewVM(std::make_shared<ImageLabelViewData>(kit_image::closeButton(), "Cancel")));
  settle(window);
  EXPECT_EQ(item->label()->text(), "Cancel");
  EXPECT_EQ(item->image()->image()->pngData(), kit_image::closeButton().pngData());
  item->key = "cancel";
  delegate.reset();
  tapAt(centreOf(*item));
}

TEST_F(ImageLabelViewTest, TheBarSharesItsWidthAndDividesAllButTheLastCell) {
  struct Case {
    std::size_t items;
    bool lines;
    std::size_t expectedLines;
  };
  for (const Case c : {Case{3, true, 2}, Case{1, true, 0}, Case{3, false, 0}}) {
    auto stack = placed(window, makeStyled<ImageLabelViewStack>(actionStyle()), 300);
    std::vector<ImageLabelViewModel> items;
    for (std::size_t i = 0; i < c.items; ++i) {
      items.push_back(action("Action " + std::to_string(i), "key" + std::to_string(i)));
    }
    stack->configure(bar(items), c.lines);
    settle(window);
    const auto& cells = stack->imageLabelStackView()->arrangedSubviews();
    ASSERT_EQ(cells.size(), c.items);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_NEAR(cells[i]->frame().size.width, 300.0 / c.items, 0.01);
      EXPECT_NEAR(cells[i]->frame().minX(), i * 300.0 / c.items, 0.01) << "array order from the leading edge";
      if (!std::dynamic_pointer_cast<ImageLabelView>(cells[i])) {
        const auto separator = cells[i]->subviews().back();
        EXPECT_EQ(separator->frame().size.width, 1);
        EXPECT_DOUBLE_EQ(separator->frame().maxX(), cells[i]->bounds().maxX());
        EXPECT_EQ(separator->frame().minY(), 6);
        ++lines;
      }
    }
    EXPECT_EQ(lines, c.expectedLines);
    EXPECT_EQ(hex(stack->backgroundView()->backgroundColor()), hex(Colors::eq(EQColors::newLines)));
    stack->removeFromSuperview();
  }
}

TEST_F(ImageLabelViewTest, AnEmptyBarIsNotConfiguredThoughItsBandIsThere) {
  auto stack = placed(window, makeStyled<ImageLabelViewStack>(actionStyle()), 300);
  stack->configure(bar({}), true);
  EXPECT_FALSE(stack->isConfigured());
  EXPECT_EQ(stack->backgroundView()->superview().get(), static_cast<ui::View*>(stack->imageLabelStackView().get()));
  stack->configure(bar({action("Exit", "exit")}), true);
  EXPECT_TRUE(stack->isConfigured());
  stack->removeArrangedSubview();
  EXPECT_FALSE(stack->isConfigured());
  EXPECT_TRUE(stack->imageLabelStackView()->subviews().empty());
}

TEST_F(ImageLabelViewTest, ATapLeavesTheBarAsTheKeyOfTheLatestItemsOnly) {
  auto stack = placed(window, makeStyled<ImageLabelViewStack>(actionStyle()), 300);
  std::vector<std::string> tapped;
  stack->onTapOfActionButton().drive([&](const std::string& k) { tapped.push_back(k); }).disposed(bag);
  stack->configure(bar({action("Modify", "modify"), action("Cancel", "cancel")}), true);
  stack->configure(bar({action("Add more", "add"), action("Exit", "exit")}), true);
  settle(window);
  ASSERT_EQ(stack->imageLabelStackView()->arrangedSubviews().size(), 2u);
  tapAt(centreOf(*stack->imageLabelStackView()->arrangedSubviews()[1]));
  EXPECT_EQ(tapped, std::vector<std::string>{"exit"});

  std::vector<std::string> late;
  stack->onTapOfActionButton().drive([&](const std::string& k) { late.push_back(k); }).disposed(bag);
  EXPECT_TRUE(late.empty()) << "a driver read after a tap does not deliver it";
}

TEST_F(ImageLabelViewTest, APlainListReportsToItsOwnDelegateOnly) {
  auto stack = placed(window, makeStyled<ImageLabelViewStack>(actionStyle()), 300);
  std::vector<std::string> tapped;
  stack->onTapOfActionButton().drive([&](const std::string& k) { tapped.push_back(k); }).disposed(bag);
  stack->configure({action("Repeat", "repeat"), action("Details", "details")}, delegate);
  settle(window);
  EXPECT_EQ(stack->backgroundView()->superview(), nullptr);
  tapAt(centreOf(*stack->imageLabelStackView()->arrangedSubviews()[0]));
  EXPECT_EQ(delegate->keys, std::vector<std::string>{"repeat"});
  EXPECT_TRUE(tapped.empty());
}

} // namespace
