// The outlined information box: which views a kind arranges, the image from an address, and the configurator's
// defaults.
#include "Dazizo/Cards/OutlinedInformation/OutlinedInformationView.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;
using namespace dazizo::outlined_information;

namespace {

ui::Image dot() {
  return ui::GraphicsImageRenderer({12, 12}, {.scale = 1}).image([](ui::GraphicsContext& c) {
    c.setFillColor(ui::Color(0, 0.5, 1));
    c.fill(ui::Rect{{0, 0}, {12, 12}});
  });
}

class OutlinedInformationTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
    service = std::make_shared<test_support::FakeMediaService>();
    service->images["https://media.duduv.test/media/logo.png"] = dot();
  }
  std::shared_ptr<OutlinedInformationView> show(OutlinedInformationViewType type) {
    auto view = OutlinedInformationView::make(DefaultOutlinedInformationViewConfigurator());
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(view);
    ui::LayoutConstraint::activate({view->topAnchor().constraint(window->topAnchor(), 40),
                                    view->leadingAnchor().constraint(window->leadingAnchor(), 16),
                                    view->widthAnchor().constraintEqualToConstant(343)});
    view->configure(OutlinedInformationViewModel(std::move(type), service));
    for (int i = 0; i < 120; ++i) {
      clock->advance(0.01);
      foundation::RunLoop::main().drain();
    }
    window->layoutIfNeeded();
    return view;
  }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<test_support::FakeMediaService> service;
};

TEST_F(OutlinedInformationTest, EachKindArrangesTextAndImageInItsOrder) {
  struct Case {
    const char* name;
    OutlinedInformationViewType type;
    bool imageShown;
    bool imageFirst;
  };
  const std::vector<Case> cases{
      {"text only", ViewWithoutImage{"Settles T+1"}, false, false},
      {"given image left", ViewWithLeftAlignedImage{dot(), "Settles T+1"}, true, true},
      {"given image right", ViewWithRightAlignedImage{"Settles T+1", dot()}, true, false},
      {"loaded image left",
       ViewWithLeftAlignedImageWithImageUrl{"https://media.duduv.test/media/logo.png", "Settles T+1"}, true, true},
      {"failed image right", ViewWithRightAlignedImageWithImageUrl{"Settles T+1", "https://media.duduv.test/x.png"},
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = show(c.type);
    EXPECT_EQ(view->infoLabel()->text(), "Settles T+1");
    ASSERT_TRUE(view->imageView());
    EXPECT_EQ(view->imageView()->isHidden(), !c.imageShown);
    const auto& arranged = view->stackView()->arrangedSubviews();
    if (c.imageShown) {
      ASSERT_EQ(arranged.size(), 2u);
      const auto image = view->imageView()->frame();
      const auto label = view->infoLabel()->frame();
      EXPECT_DOUBLE_EQ(image.width(), 12);
      EXPECT_NEAR(c.imageFirst ? label.minX() - image.maxX() : image.minX() - label.maxX(), 4, 1e-6);
      EXPECT_TRUE(view->imageView()->image().has_value());
    } else if (std::holds_alternative<ViewWithoutImage>(c.type.value())) {
      ASSERT_EQ(arranged.size(), 1u) << "the image view is never arranged";
      EXPECT_EQ(arranged[0], view->infoLabel());
    } else {
      // Arranged but hidden: a hidden arranged view takes no room, so the row shows the text alone.
      EXPECT_EQ(arranged.size(), 2u);
      EXPECT_DOUBLE_EQ(view->infoLabel()->frame().minX(), 0);
    }
    view->removeFromSuperview();
  }
}

TEST(OutlinedInformationTypeTest, InfoTextWhateverItsPlaceInThePayload) {
  for (const OutlinedInformationViewType& type : std::vector<OutlinedInformationViewType>{
           ViewWithoutImage{"a"}, ViewWithLeftAlignedImage{ui::Image(), "a"},
           ViewWithRightAlignedImage{"a", ui::Image()}, ViewWithLeftAlignedImageWithImageUrl{"u", "a"},
           ViewWithRightAlignedImageWithImageUrl{"a", "u"}}) {
    EXPECT_EQ(type.getInfoText(), "a");
  }
}

TEST(OutlinedInformationConfiguratorTest, OverridingOneValueKeepsTheOtherDefaults) {
  struct Indigo : OutlinedInformationViewConfigurator {
    Colors viewBorderColor() const override { return Colors::eq(EQColors::mainIndigo); }
  };
  auto view = OutlinedInformationView::make(Indigo());
  const auto& outline = view->outlineRootView();
  EXPECT_DOUBLE_EQ(outline->layer()->borderWidth, 1);
  EXPECT_DOUBLE_EQ(outline->layer()->cornerRadius, 5);
  // The layer holds the colour resolved for the current (light) appearance.
  EXPECT_EQ(test_support::shown(outline->layer()->borderColor).first,
            test_support::shown(Colors::eq(EQColors::mainIndigo).uiColor()).first);
  EXPECT_EQ(test_support::shown(view->infoLabel()->textColor()),
            test_support::shown(Colors::mf(MFColors::battleshipGrey).uiColor()));
}

} // namespace
