// The investment-type switch: the choice it reports, the emphasised caption, the sliding pill, disabled segments.
#include "Dazizo/Selection/InvestmentTypeToggleSwitchView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class InvestmentToggleTest : public ::testing::Test {
protected:
  void SetUp() override {
    window->addSubview(toggle);
    toggle->setFrame({{0, 100}, {375, 35}});
    window->layoutIfNeeded();
    toggle->selectedInvestmentType().drive([this](const std::string& s) { chosen.push_back(s); }).disposed(bag);
    settle();
  }
  void settle() {
    foundation::RunLoop::main().drain();
    window->layoutIfNeeded();
  }
  static std::string colour(const std::shared_ptr<ZMLabel>& label) {
    return label->textColor().resolvedColor({}).hexString();
  }
  static std::string dark() { return Colors::mf(MFColors::dark).uiColor().resolvedColor({}).hexString(); }
  static std::string grey() { return Colors::mf(MFColors::battleshipGrey).uiColor().resolvedColor({}).hexString(); }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::shared_ptr<InvestmentTypeToggleSwitchView> toggle = InvestmentTypeToggleSwitchView::make({"Sip", "Lumpsum"});
  rx::DisposeBag bag;
  std::vector<std::string> chosen;
};

TEST_F(InvestmentToggleTest, ObservingGivesTheFirstChoiceAndEmphasisesMonthly) {
  EXPECT_EQ(chosen, std::vector<std::string>{"SIP"});
  EXPECT_EQ(colour(toggle->monthlyCaption()), dark());
  EXPECT_EQ(colour(toggle->oneTimeCaption()), grey());
  EXPECT_EQ(toggle->monthlyCaption()->font().fontName(), Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize10).uiFont().fontName());
}

TEST_F(InvestmentToggleTest, SelectingActsAsATapAndRepeatsAreDelivered) {
  toggle->select(1);
  settle();
  const auto pill = toggle->segmentedControl()->activeLineView();
  EXPECT_DOUBLE_EQ(pill->transform().tx, toggle->segmentedControl()->bounds().size.width / 2);
  EXPECT_EQ(colour(toggle->oneTimeCaption()), dark());
  EXPECT_EQ(colour(toggle->monthlyCaption()), grey());
  toggle->select(0);
  toggle->select(0);
  settle();
  EXPECT_EQ(chosen, (std::vector<std::string>{"SIP", "LUMPSUM", "SIP", "SIP"}));
  EXPECT_DOUBLE_EQ(pill->transform().tx, 0);
}

TEST_F(InvestmentToggleTest, NoSegmentGivesAnEmptyChoiceAndADisabledSegmentIgnoresTaps) {
  toggle->select(ui::SegmentedControl::kNoSegment);
  settle();
  EXPECT_EQ(chosen.back(), "");
  EXPECT_EQ(colour(toggle->oneTimeCaption()), dark());
  toggle->select(0);
  toggle->disable(1);
  toggle->segmentedControl()->simulateSelectSegment(1);
  settle();
  EXPECT_EQ(chosen.back(), "SIP");
  EXPECT_EQ(toggle->segmentedControl()->selectedSegmentIndex(), 0);
}

TEST_F(InvestmentToggleTest, ThePillIsACapsuleOfOneSegmentThatGreysWhenDisabled) {
  const auto control = toggle->segmentedControl();
  const auto pill = control->activeLineView();
  EXPECT_DOUBLE_EQ(pill->bounds().size.width, control->bounds().size.width / 2);
  EXPECT_DOUBLE_EQ(pill->bounds().size.height, 27);
  EXPECT_DOUBLE_EQ(pill->layer()->cornerRadius, 13.5);
  control->setEnabled(false);
  EXPECT_EQ(pill->backgroundColor()->resolvedColor({}), Colors::mf(MFColors::paleGrey).uiColor().resolvedColor({}));
  control->setEnabled(true);
  EXPECT_EQ(pill->backgroundColor()->resolvedColor({}),
            Colors::mf(MFColors::brightSkyBlue).uiColor().resolvedColor({}));
}

} // namespace
