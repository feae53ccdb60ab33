// The composites around pictures: the View All header, the thumbnail with its cross, labels over an
// illustration, the sample-image stack, the card headers and the title row.
#include "CompositeTestSupport.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/CardHeaderViews.h"
#include "Dazizo/Composite/ImageLabelDescriptionView.h"
#include "Dazizo/Composite/ImageViewWithCrossButtonView.h"
#include "Dazizo/Composite/TitleView.h"
#include "Dazizo/Composite/VerticalLabelsWithBgImage.h"
#include "Dazizo/Composite/ViewAllHeaderView.h"
#include "Dazizo/tests/Images/ImageFixtures.h"
#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/ui/GraphicsImageRenderer.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::testing::hex;
using dazizo::testing::placed;
using dazizo::testing::settle;
using networking::HTTPMethod;
using networking::testing::FakeAPIClient;
using networking::testing::FakeReply;

namespace {

ui::Image solid(const ui::Color& color, ui::Size size = {10, 10}) {
  return ui::GraphicsImageRenderer(size, {.scale = 1}).image([&](ui::GraphicsContext& c) {
    c.setFillColor(color);
    c.fill(ui::Rect{{0, 0}, size});
  });
}

class PictureViewsTest : public ::testing::Test {
protected:
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  rx::DisposeBag bag;
};

TEST_F(PictureViewsTest, TheHeaderShowsARoundIconAndHidesTheControlForGood) {
  auto header = placed(window, makeStyled<ViewAllHeaderView>(), 340);
  int taps = 0;
  header->viewAllTap().drive([&](const rx::Unit&) { ++taps; }).disposed(bag);
  header->viewAllButtonView()->simulateTap();
  header->configure({kit_image::addIcon(), "Market Indices", false, "See all"});
  header->configure({kit_image::addIcon(), "Market Indices", true, "See all"});
  settle(window);
  EXPECT_TRUE(header->viewAllButtonView()->isHidden());
  EXPECT_EQ(header->viewAllButtonView()->viewAllLabel()->text(), "See all");
  EXPECT_EQ(header->viewAllImgView()->bounds().size, (ui::Size{30, 30}));
  EXPECT_EQ(header->viewAllImgView()->layer()->cornerRadius, 15);
  EXPECT_EQ(hex(header->viewAllImgView()->backgroundColor()), hex(Colors::mf(MFColors::iceBlue)));
  header->viewAllButtonView()->simulateTap();
  settle(window);
  EXPECT_EQ(taps, 1);
}

TEST_F(PictureViewsTest, AWideHeaderContentYieldsOnlyTheStacksOwnEdges) {
  auto header = placed(window, makeStyled<ViewAllHeaderView>(), 120);
  header->configure({kit_image::addIcon(), "A very long title of a section of the company page", true, "View All"});
  settle(window);
  EXPECT_EQ(header->viewAllImgView()->bounds().size, (ui::Size{30, 30}));
  EXPECT_DOUBLE_EQ(header->viewAllButtonView()->bounds().size.width,
                   header->viewAllButtonView()->viewAllLabel()->intrinsicContentSize().width + 16);
}

TEST_F(PictureViewsTest, TheCrossSitsOnThePicturesCornerAndReportsEachTap) {
  auto view = placed(window, makeStyled<ImageViewWithCrossButtonView>(), 207);
  EXPECT_TRUE(view->crossButton()->image(ui::ControlState::normal).has_value());
  EXPECT_FALSE(view->imageView()->image().has_value());
  auto presentable = std::make_shared<ImageViewWithCrossButtonViewViewModel>(solid(ui::Color::red()),
                                                                             solid(ui::Color::blue(), {22, 22}));
  view->configure(ImageViewWithCrossButtonViewModel(presentable));
  presentable->image_ = solid(ui::Color::green());
  int taps = 0;
  view->crossButtonTapped().drive([&](const rx::Unit&) { ++taps; }).disposed(bag);
  settle(window);
  EXPECT_EQ(view->imageView()->frame(), (ui::Rect{{0, 7}, {200, 100}}));
  EXPECT_EQ(view->crossButton()->frame(), (ui::Rect{{185, 0}, {22, 22}}));
  EXPECT_EQ(view->imageView()->image()->pngData(), solid(ui::Color::red()).pngData());
  EXPECT_EQ(view->crossButton()->image(ui::ControlState::normal)->pngData(), solid(ui::Color::blue(), {22, 22}).pngData());
  view->crossButton()->simulateTap();
  settle(window);
  EXPECT_EQ(taps, 1);
}

TEST_F(PictureViewsTest, TheHeadlineOverTheIllustrationTakesAmountsAndTexts) {
  auto view = placed(window,
                     makeStyled<VerticalLabelsWithBgImage>(
                         VerticalLabelsWithBgImageModel("", "Available for Investing", kit_image::backgroundIllustration()),
                         VerticalLabelsWithBgImageUIConfigurator(
                             LabelStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::dark)),
                             LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12),
                                        Colors::mf(MFColors::battleshipGrey)))),
                     300);
  struct Case {
    double amount;
    const char* shown;
  };
  for (const Case c : {Case{0, "₹0.00"}, Case{1234567.891, "₹12,34,567.89"}}) {
    view->setValues(c.amount);
    EXPECT_EQ(view->headerLabel()->text(), c.shown);
  }
  view->priceTextField().onNext("Could not load funds");
  settle(window);
  EXPECT_EQ(view->headerLabel()->text(), "Could not load funds");
  view->setValues(std::string());
  settle(window);
  EXPECT_EQ(view->headerLabel()->text(), "");
  EXPECT_EQ(view->descriptionLabel()->text(), "Available for Investing");
  EXPECT_EQ(view->backgroundImage()->frame(), view->bounds());
  EXPECT_EQ(view->descriptionLabel()->convertPoint({0, 0}, view.get()).x, 15);
  EXPECT_EQ(hex(view->backgroundColor()), hex(Colors::eq(EQColors::clear)));
}

TEST_F(PictureViewsTest, TheSampleStackKeepsItsImageSizeAndTakesTheCaptionColour) {
  auto stack = ImageLabelDescriptionView::make();
  placed(window, std::static_pointer_cast<ui::View>(stack), 120);
  EXPECT_EQ(stack->imageView()->bounds().size, (ui::Size{100, 80}));
  stack->configure(kit_image::placeholder(), "Correct", "Sign inside the box in one stroke, without lifting the pen",
                   Colors::eq(EQColors::sellRed));
  settle(window);
  EXPECT_EQ(hex(stack->label()->textColor()), hex(Colors::eq(EQColors::sellRed)));
  EXPECT_EQ(hex(stack->descriptionLabel()->textColor()), hex(Colors::mf(MFColors::battleshipGrey)));
  EXPECT_GT(stack->descriptionLabel()->bounds().size.height, stack->label()->bounds().size.height * 1.5);
}

TEST_F(PictureViewsTest, CardHeadersAreAtLeastTheIconHighAndKeepTheDescriptionGap) {
  auto header = placed(window, makeStyled<CardImageTextHeaderView>(), 300);
  header->configure({solid(ui::Color::red(), {50, 50}), "Funds"});
  settle(window);
  EXPECT_EQ(header->bounds().size.height, 30);
  EXPECT_EQ(header->imageView()->contentMode, ui::ContentMode::center);
  EXPECT_TRUE(header->imageView()->clipsToBounds());
  EXPECT_EQ(header->imageView()->layer()->cornerRadius, 15);
  header->configure({solid(ui::Color::red()), "Funds that you can withdraw to your bank account today, once the trades of the day have settled at the exchange"});
  settle(window);
  EXPECT_GT(header->bounds().size.height, 30);
  EXPECT_NEAR(header->imageView()->frame().midY(), header->headerLabel()->frame().midY(), 0.01);

  auto descriptive = placed(window, makeStyled<CardDescriptiveHeaderView>(UIViewStyle(Colors::mf(MFColors::white))),
                            300, std::nullopt, {10, 300});
  descriptive->configure({solid(ui::Color::red()), "Margin", ""});
  settle(window);
  EXPECT_DOUBLE_EQ(descriptive->descriptionLabel()->frame().minY(),
                   descriptive->imageTextHeaderView()->frame().maxY() + 8);
}

TEST_F(PictureViewsTest, TheTitleRowLoadsItsImageAndFallsBackToThePlaceholder) {
  auto client = std::make_shared<FakeAPIClient>();
  const std::string url = image_fixtures::uniqueURL("logo.png");
  client->stub(HTTPMethod::get, url.substr(url.find("/media/")), FakeReply::bytes(200, image_fixtures::pngBytes(ui::Color::green())));
  auto view = placed(window,
                     makeStyled<TitleView>(UIViewStyle(Colors::mf(MFColors::white)),
                                           std::make_shared<UIKitMediaFetchService>(client)),
                     300);
  view->configure("Nifty 50", url, kit_image::forwardArrow());
  settle(window);
  ASSERT_TRUE(view->titleImageView()->image());
  EXPECT_EQ(ui::areaAverageColor(*view->titleImageView()->image()), ui::Color::green());
  EXPECT_EQ(view->bounds().size.height, 50);
  EXPECT_EQ(view->titleImageView()->frame(), (ui::Rect{{15, 10}, {30, 30}}));
  EXPECT_EQ(view->accessoryImageView()->frame(), (ui::Rect{{282, 18}, {8, 14}}));

  view->configure("Nifty 50", "", kit_image::forwardArrow());
  settle(window);
  settle(window);
  EXPECT_EQ(view->titleImageView()->image()->pngData(), kit_image::placeholder().pngData());
}

} // namespace
