// The tag chip: its size around the text, its frame, and taps reporting the tag with its link.
#include "CompositeTestSupport.h"
#include "Dazizo/Composite/TagView.h"
#include "platform/ui/Render.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::testing::hex;
using dazizo::testing::settle;

namespace {

class TagViewTest : public ::testing::Test {
protected:
  std::shared_ptr<TagView> place(std::shared_ptr<TagView> chip) {
    window->addSubview(chip);
    chip->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({chip->leadingAnchor().constraint(window->leadingAnchor(), 20),
                                    chip->topAnchor().constraint(window->topAnchor(), 100)});
    window->layoutIfNeeded();
    return chip;
  }
  void tapAt(ui::Point inChip, const std::shared_ptr<TagView>& chip) {
    ui::TouchSimulator(*window).tap(chip->convertPoint(inChip, window.get()));
    settle(window);
  }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
};

TEST_F(TagViewTest, ATapOnTheFrameMarginsDeliversTheTagWithItsLink) {
  const Tag largeCap{"Large Cap", "duduv://stocks/filter?cap=large"};
  auto chip = place(makeStyled<TagView>(largeCap, UIViewStyle(Colors::eq(EQColors::greyBox))));
  std::vector<Tag> tapped;
  chip->didTapOnView = [&](const Tag& tag) { tapped.push_back(tag); };
  tapAt({3, 1}, chip);
  tapAt({chip->bounds().midX(), chip->bounds().midY()}, chip);
  EXPECT_EQ(tapped, (std::vector<Tag>{largeCap, largeCap}));

  chip->configure(Tag{"", std::nullopt});
  window->layoutIfNeeded();
  tapAt({chip->bounds().midX(), chip->bounds().midY()}, chip);
  ASSERT_EQ(tapped.size(), 3u);
  EXPECT_EQ(tapped.back().deeplink, std::nullopt);
}

TEST_F(TagViewTest, AnUnconfiguredChipIsEmptyAndIgnoresTaps) {
  auto chip = place(makeStyled<TagView>(UIViewStyle(Colors::eq(EQColors::greyBox))));
  int taps = 0;
  chip->didTapOnView = [&](const Tag&) { ++taps; };
  tapAt({4, 4}, chip);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(chip->tagLabel()->text(), "");
  EXPECT_EQ(hex(chip->backgroundColor()), hex(Colors::eq(EQColors::greyBox)));
  EXPECT_EQ(hex(chip->containerView()->backgroundColor()), hex(Colors::mf(MFColors::white)));
}

TEST_F(TagViewTest, TheChipWrapsItsTextInAGreyRoundedFrame) {
  auto chip = place(makeStyled<TagView>(Tag{"Banking", std::nullopt}, UIViewStyle(Colors::eq(EQColors::white))));
  const ui::Size text = chip->tagLabel()->intrinsicContentSize();
  EXPECT_DOUBLE_EQ(chip->bounds().size.width, text.width + 16);
  EXPECT_DOUBLE_EQ(chip->bounds().size.height, text.height + 4);
  EXPECT_EQ(hex(chip->tagLabel()->backgroundColor()), hex(Colors::eq(EQColors::white)));
  ui::renderImage(*chip, 1);
  EXPECT_EQ(chip->containerView()->layer()->borderWidth, 1);
  EXPECT_EQ(chip->containerView()->layer()->cornerRadius, 3);
  EXPECT_EQ(hex(chip->containerView()->layer()->borderColor), hex(Colors::mf(MFColors::coolGrey)));
}

} // namespace
