// The hairline separator.
#include "Dazizo/Shapes/LineSeparatorView.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

TEST(LineSeparatorViewTest, PaleGreyAndOnePointHighUnlessStyledOtherwise) {
  auto line = makeStyled<LineSeparatorView>();
  EXPECT_EQ(line->backgroundColor()->resolvedColor({}).hexString(),
            Colors::mf(MFColors::paleGrey).uiColor().resolvedColor({}).hexString());
  auto container = ui::View::make<ui::View>(ui::Rect{0, 0, 200, 50});
  container->addSubview(line);
  line->topAnchor().constraint(container->topAnchor())->setActive(true);
  line->leftAnchor().constraint(container->leftAnchor())->setActive(true);
  line->rightAnchor().constraint(container->rightAnchor())->setActive(true);
  container->layoutIfNeeded();
  EXPECT_EQ(line->frame(), (ui::Rect{0, 0, 200, 1}));

  auto squash = makeStyled<LineSeparatorView>(UIViewStyle(Colors::mf(MFColors::squash)));
  EXPECT_EQ(squash->backgroundColor()->resolvedColor({}).hexString(),
            Colors::mf(MFColors::squash).uiColor().resolvedColor({}).hexString());
}

} // namespace
