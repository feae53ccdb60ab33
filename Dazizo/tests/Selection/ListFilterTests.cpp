// The list filter card: its heading and table height per filter, the marked row, and the tapped row's model.
#include "Dazizo/Selection/ListFilter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class ListFilterTest : public ::testing::Test {
protected:
  std::shared_ptr<ListFilter<ListFilterVM>> place(const ListFilterVM& vm) {
    auto card = makeStyled<ListFilter<ListFilterVM>>(vm);
    window->addSubview(card);
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({card->leadingAnchor().constraint(window->leadingAnchor(), 16),
                                    card->trailingAnchor().constraint(window->trailingAnchor(), -16),
                                    card->topAnchor().constraint(window->topAnchor(), 100)});
    settle();
    card->filterModelSelected().drive([this](const ListFilterCellVM& m) { picked.push_back(m); }).disposed(bag);
    return card;
  }
  void settle() {
    foundation::RunLoop::main().drain();
    window->layoutIfNeeded();
  }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  rx::DisposeBag bag;
  std::vector<ListFilterCellVM> picked;
};

TEST_F(ListFilterTest, TheHeadingAndTableHeightFollowTheFilterType) {
  struct Case {
    ETFFilterType type;
    const char* heading;
    ui::Float height;
  };
  for (const Case c : {Case{ETFFilterType::category, "Category", 180}, Case{ETFFilterType::benchmark, "Benchmark", 300}}) {
    auto card = place({c.type, {}});
    EXPECT_EQ(card->filterByLabel()->text(), c.heading);
    EXPECT_EQ(card->tableView()->bounds().size.height, c.height);
    EXPECT_EQ(card->tableView()->numberOfRows(0), 0);
    card->removeFromSuperview();
  }
}

TEST_F(ListFilterTest, TheMarkedRowIsGreyWithACheckAndATapReportsTheRowModel) {
  auto card = place({ETFFilterType::category, {"All", "Gold", "Debt", "Equity", "International"}, "Gold"});
  const auto marked = std::dynamic_pointer_cast<ListFilterCell>(card->tableView()->cellForRow({1, 0}));
  const auto plain = std::dynamic_pointer_cast<ListFilterCell>(card->tableView()->cellForRow({0, 0}));
  ASSERT_TRUE(marked && plain);
  EXPECT_EQ(marked->headerLabel()->text(), "Gold");
  EXPECT_FALSE(marked->checkMarkIcon()->isHidden());
  EXPECT_TRUE(plain->checkMarkIcon()->isHidden());
  EXPECT_EQ(marked->backgroundColor()->resolvedColor({}), Colors::eq(EQColors::greyBox).uiColor().resolvedColor({}));

  card->tableView()->simulateSelectRow({1, 0});
  card->tableView()->simulateSelectRow({2, 0});
  settle();
  EXPECT_EQ(picked, (std::vector<ListFilterCellVM>{{"Gold", true, ETFFilterType::category},
                                                   {"Debt", false, ETFFilterType::category}}));
}

} // namespace
