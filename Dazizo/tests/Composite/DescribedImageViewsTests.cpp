// The image with a title and a description, and the centred-icon row sharing its view model: descriptions as
// text, HTML or terms, images given or fetched from the sandbox's media route, the icon and the separator.
#include "MediaSandboxTest.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/ImageAtCenterWithLabelAndDescriptionView.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::testing::hex;
using dazizo::testing::placed;
using dazizo::testing::settle;

namespace {

LabelStyle titleStyle() {
  return LabelStyle(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::dark),
                    Colors::mf(MFColors::white));
}
LabelStyle descriptionStyle() {
  return LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12), Colors::mf(MFColors::battleshipGrey));
}

class DescribedImageViewsTest : public dazizo::testing::MediaSandboxTest {
protected:
  std::shared_ptr<ImageAndLabelDescriptionView> describedView() {
    return placed(window, makeStyled<ImageAndLabelDescriptionView>(ui::Size{48, 48}, titleStyle(), descriptionStyle(),
                                                                   service),
                  320);
  }
};

TEST_F(DescribedImageViewsTest, DescriptionsShowAsTextOrAsHTMLInTheLabelsOwnFontAndColour) {
  const std::string markup = "Keep your <b>PAN card</b> ready";
  auto plain = describedView();
  plain->configure(ImageAndLabelDescriptionViewViewModel({kit_image::bulb(), "Tip", markup}));
  settle(window);
  EXPECT_EQ(plain->descriptionLabel()->text(), markup);

  auto html = describedView();
  html->configure(ImageAndLabelDescriptionViewViewModel(
      {kit_image::bulb(), "Tip", markup, std::nullopt, DescriptionType::html}));
  settle(window);
  const auto shown = html->descriptionLabel()->attributedText();
  EXPECT_EQ(shown.string(), "Keep your PAN card ready");
  const auto plainRun = shown.attributes(0);
  ASSERT_TRUE(plainRun.font);
  EXPECT_EQ(plainRun.font->familyName(), descriptionStyle().customFont().uiFont().familyName());
  EXPECT_EQ(plainRun.font->pointSize(), 12);
  EXPECT_EQ(hex(plainRun.foregroundColor), hex(Colors::mf(MFColors::battleshipGrey)));
  EXPECT_NE(shown.attributes(12).font->fontName(), plainRun.font->fontName()) << "the bold run keeps its weight";
}

TEST_F(DescribedImageViewsTest, AnAbsentDescriptionKeepsTheGapUnderAnEmptyTitle) {
  auto view = describedView();
  view->configure(ImageAndLabelDescriptionViewViewModel({kit_image::bulb(), "", std::nullopt}));
  settle(window);
  EXPECT_EQ(view->descriptionLabel()->text(), "");
  EXPECT_DOUBLE_EQ(view->descriptionLabel()->frame().minY(), view->label()->frame().maxY() + 10);
  EXPECT_EQ(view->imageView()->frame(), (ui::Rect{{0, 0}, {48, 48}}));
  EXPECT_DOUBLE_EQ(view->label()->convertPoint({0, 0}, view.get()).x, 58);
}

TEST_F(DescribedImageViewsTest, TermsReplaceTheDescriptionWhichKeepsItsText) {
  auto view = describedView();
  const TermsAndConditionsModel terms("I accept the terms of use", {{"terms of use", "https://duduv.test/terms"}},
                                      descriptionStyle(), titleStyle());
  view->configure(ImageAndLabelDescriptionViewViewModel(
      {kit_image::bulb(), "Consent", "fallback text", TermsAndConditionsViewModel(terms)}));
  settle(window);
  EXPECT_TRUE(view->descriptionLabel()->isHidden());
  EXPECT_EQ(view->descriptionLabel()->text(), "fallback text");
  EXPECT_EQ(view->tappableLabel()->displayTextView()->attributedText().string(), "I accept the terms of use");
}

TEST_F(DescribedImageViewsTest, AnImageAddressLoadsFromTheSandboxAtTheImageSize) {
  auto view = describedView();
  view->configure(ImageAndLabelDescriptionViewViewModel(
      {ImageUrlWithPlaceholder{media("logo-small.png"), kit_image::placeholder()}, "Logo", "From the media route"}));
  waitFor([&] { return view->imageView()->image() && *view->imageView()->image() != kit_image::placeholder(); });
  ASSERT_TRUE(view->imageView()->image());
  EXPECT_EQ(view->imageView()->image()->size(), (ui::Size{64, 64}));
  EXPECT_EQ(view->imageView()->frame().size, (ui::Size{48, 48}));

  auto missing = describedView();
  missing->configure(ImageAndLabelDescriptionViewViewModel(
      {ImageUrlWithPlaceholder{std::nullopt, kit_image::placeholder()}, "None", std::nullopt}));
  waitFor([&] { return missing->imageView()->image().has_value(); });
  EXPECT_EQ(missing->imageView()->image(), kit_image::placeholder());
  EXPECT_TRUE(ui::takeLayoutDiagnostics().empty());
}

TEST_F(DescribedImageViewsTest, WithoutAnyImageTheImageGivesUpItsSizeWithoutAConflict) {
  auto view = describedView();
  view->configure(ImageAndLabelDescriptionViewViewModel({std::nullopt, "No picture", "Text only"}));
  settle(window);
  EXPECT_TRUE(ui::takeLayoutDiagnostics().empty());
  EXPECT_EQ(view->imageView()->frame().size, (ui::Size{0, 0}));
  EXPECT_DOUBLE_EQ(view->label()->convertPoint({0, 0}, view.get()).x, 10);
}

TEST_F(DescribedImageViewsTest, TheCentredIconRowShowsItsSeparatorAndIconSizes) {
  auto row = placed(window, makeStyled<ImageAtCenterWithLabelAndDescriptionView>(titleStyle(), descriptionStyle(), service),
                    320);
  row->updateText("Instant activation", "Trade futures and options from today");
  settle(window);
  const ui::Float plainHeight = row->bounds().size.height;
  EXPECT_EQ(row->imageView()->bounds().size, (ui::Size{24, 24}));
  EXPECT_TRUE(row->lineSeparatorView()->isHidden());
  row->shouldShowLineSeparator(true);
  settle(window);
  EXPECT_DOUBLE_EQ(row->bounds().size.height, plainHeight + 17 + 1);
  row->shouldShowLineSeparator(false);
  settle(window);
  EXPECT_DOUBLE_EQ(row->bounds().size.height, plainHeight);

  row->updateImageConstraints(38, 38);
  settle(window);
  EXPECT_EQ(row->imageView()->bounds().size, (ui::Size{38, 38}));
  row->updateImage(kit_image::bulb(), ui::AffineTransform::makeScale(0.7, 0.7));
  EXPECT_EQ(row->imageView()->contentMode, ui::ContentMode::top);
  EXPECT_DOUBLE_EQ(row->imageView()->transform().a, 0.7);

  row->imageForView().onNext("");
  waitFor([&] { return row->imageView()->image() == kit_image::placeholder(); });
  EXPECT_EQ(row->imageView()->image(), kit_image::placeholder());
}

TEST_F(DescribedImageViewsTest, TheCentredIconRowKeepsOnlyTheLatestViewModel) {
  auto row = placed(window, makeStyled<ImageAtCenterWithLabelAndDescriptionView>(titleStyle(), descriptionStyle(), service),
                    320);
  row->configure(ImageAndLabelDescriptionViewViewModel({kit_image::bulb(), "First", "One"}));
  row->configure(ImageAndLabelDescriptionViewViewModel(
      {ImageUrlWithPlaceholder{media("icon-square.png"), kit_image::placeholder()}, "Second", "Two"}));
  waitFor([&] { return row->imageView()->image() && row->imageView()->image()->size() == ui::Size{256, 256}; });
  EXPECT_EQ(row->label()->text(), "Second");
  EXPECT_EQ(row->descriptionLabel()->text(), "Two");
  EXPECT_EQ(row->imageView()->image()->size(), (ui::Size{256, 256}));
}

} // namespace
