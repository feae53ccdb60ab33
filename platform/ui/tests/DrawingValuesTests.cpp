#include "platform/ui/AttributedString.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <filesystem>

using namespace ui;

TEST(Color, DynamicColourResolvesForTheTraitCollection) {
  const Color c = Color::dynamic(Color::rgb255(255, 255, 255), Color::rgb255(0, 0, 0));
  TraitCollection dark;
  dark.userInterfaceStyle = UserInterfaceStyle::dark;
  TraitCollection light;
  light.userInterfaceStyle = UserInterfaceStyle::light;
  EXPECT_EQ(c.resolvedColor(dark), Color::black());
  EXPECT_EQ(c.resolvedColor(light), Color::white());
  EXPECT_EQ(Color::systemBlue().resolvedColor(dark).hexString(), "#0A84FFFF");
  {
    ScopedTraitCollection scope(dark);
    EXPECT_EQ(c.cgColor(), Color::black());
    EXPECT_EQ(c.withAlphaComponent(0.5).cgColor(), Color::white(0, 0.5));
  }
  EXPECT_EQ(c.cgColor(), Color::white()); // the scope restored the light default
  EXPECT_EQ(Color::systemBlue(), Color::systemBlue());
}

TEST(Color, EachSpaceGivesItsOwnComponentsAndReadsAsRGB) {
  struct Case {
    const char* name;
    Color color;
    ColorSpace space;
    std::vector<Float> components;
    std::vector<Float> rgba; // from getRed and from the conversion to sRGB
  };
  const std::vector<Case> cases = {
      {"grey", Color::white(0.25, 0.5), ColorSpace::grey, {0.25, 0.5}, {0.25, 0.25, 0.25, 0.5}},
      {"sRGB", Color(0.1, 0.2, 0.3, 0.4), ColorSpace::sRGB, {0.1, 0.2, 0.3, 0.4}, {0.1, 0.2, 0.3, 0.4}},
      {"sRGB clamps", Color(1.5, -0.5, 0.5), ColorSpace::sRGB, {1, 0, 0.5, 1}, {1, 0, 0.5, 1}},
      {"extended", Color::extendedSRGB(1.25, -0.25, 0.5), ColorSpace::extendedSRGB, {1.25, -0.25, 0.5, 1},
       {1, 0, 0.5, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.color.colorSpace(), c.space);
    EXPECT_EQ(c.color.numberOfComponents(), static_cast<int>(c.components.size()));
    const auto components = c.color.components();
    ASSERT_EQ(components.size(), c.components.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
      EXPECT_NEAR(components[i], c.components[i], 1e-9) << i;
    }
    Float r = -9, g = -9, b = -9, a = -9;
    EXPECT_TRUE(c.color.getRed(r, g, b, a));
    // Reading keeps an extended colour's own values; the conversion to sRGB clamps them.
    const std::vector<Float> read = {r, g, b, a};
    const auto expectedRead = c.space == ColorSpace::extendedSRGB ? c.components : c.rgba;
    const Color srgb = c.color.converted(ColorSpace::sRGB);
    EXPECT_EQ(srgb.colorSpace(), ColorSpace::sRGB);
    const auto converted = srgb.components();
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(read[i], expectedRead[i], 1e-9) << i;
      EXPECT_NEAR(converted[i], c.rgba[i], 1e-9) << i;
    }
  }
}

TEST(Color, SpacesDoNotChangeEqualityHexOrGreyConversion) {
  // Equality compares the resolved red, green, blue and alpha, whatever the space.
  EXPECT_EQ(Color::white(0.5), Color(0.5, 0.5, 0.5));
  EXPECT_EQ(Color::gray(), Color::extendedSRGB(0.5, 0.5, 0.5));
  EXPECT_NE(Color::white(0.5), Color(0.5, 0.5, 0.6));
  // Out-of-range components still give a six-digit hex.
  EXPECT_EQ(Color::extendedSRGB(1.5, -0.2, 0.5, 1).hexString(), "#FF0080FF");
  // Grey in and out: a grey round-trips, white and black stay themselves, green is lighter than blue.
  EXPECT_NEAR(Color::white(0.3).converted(ColorSpace::sRGB).converted(ColorSpace::grey).components()[0], 0.3, 1e-9);
  EXPECT_NEAR(Color(1, 1, 1).converted(ColorSpace::grey).components()[0], 1, 1e-9);
  EXPECT_EQ(Color(0, 0, 0, 0.5).converted(ColorSpace::grey).components(), (std::vector<Float>{0, 0.5}));
  EXPECT_GT(Color::green().converted(ColorSpace::grey).components()[0],
            Color::blue().converted(ColorSpace::grey).components()[0]);
  // Alpha changes keep the space.
  EXPECT_EQ(Color::white(0.5).withAlphaComponent(0.2).colorSpace(), ColorSpace::grey);
}

TEST(Color, DynamicColourTakesTheSpaceOfWhatItResolvesTo) {
  const Color c = Color::dynamic(Color(0.2, 0.4, 0.6), Color::white(0.1));
  TraitCollection dark;
  dark.userInterfaceStyle = UserInterfaceStyle::dark;
  EXPECT_EQ(c.colorSpace(), ColorSpace::sRGB);
  EXPECT_EQ(c.numberOfComponents(), 4);
  ScopedTraitCollection scope(dark);
  EXPECT_EQ(c.colorSpace(), ColorSpace::grey);
  EXPECT_EQ(c.withAlphaComponent(0.5).components(), (std::vector<Float>{0.1, 0.5}));
  EXPECT_EQ(c.resolvedColor(dark).numberOfComponents(), 2);
  Float r = 0, g = 0, b = 0, a = 0;
  c.getRed(r, g, b, a);
  EXPECT_EQ((std::vector<Float>{r, g, b, a}), (std::vector<Float>{0.1, 0.1, 0.1, 1}));
}

TEST(Color, HexParsingAndNamedColours) {
  struct Case {
    const char* hex;
    std::optional<std::string> expected;
  };
  const Case cases[] = {{"#FF8000", "#FF8000FF"}, {"00ff0080", "#00FF0080"}, {"#abc", "#AABBCCFF"},
                        {"#12345", std::nullopt}, {"zz0000", std::nullopt},  {"", std::nullopt}};
  for (const Case& c : cases) {
    const auto color = Color::fromHex(c.hex);
    ASSERT_EQ(color.has_value(), c.expected.has_value()) << c.hex;
    if (color) {
      EXPECT_EQ(color->hexString(), *c.expected) << c.hex;
    }
  }
  EXPECT_EQ(Color::clear().alphaComponent(), 0);
  EXPECT_NEAR(Color::lightGray().redComponent(), 2.0 / 3.0, 1e-12);
}

class FontTest : public ::testing::Test {
protected:
  void SetUp() override { FontRegistry::resetForTesting(); }
  void TearDown() override { FontRegistry::resetForTesting(); }
};

TEST_F(FontTest, UnregisteredFaceIsAbsentAndFallsBackToTwelvePointSystemFont) {
  EXPECT_FALSE(Font::named("Lato-Bold", 24).has_value());
  const Font f = Font::namedOrFallback("Lato-Bold", 24);
  EXPECT_TRUE(f.isSystemFont());
  EXPECT_EQ(f.pointSize(), 12);
}

TEST_F(FontTest, RegisteredAppFacesResolveWithRealMetrics) {
  const auto added = FontRegistry::registerAppFaces();
  EXPECT_NE(std::find(added.begin(), added.end(), "Lato-Bold"), added.end());
  EXPECT_NE(std::find(added.begin(), added.end(), "RobotoCondensed-Regular"), added.end());
  // Muli is drawn with the Mulish faces the bootstrap installs (its current name), weight for weight.
  for (const char* name :
       {"Muli-Light", "Muli-Regular", "Muli-SemiBold", "Muli-Bold", "Muli-ExtraBold", "Muli-Italic"}) {
    EXPECT_NE(std::find(added.begin(), added.end(), name), added.end()) << name;
  }
  const auto muli = Font::named("Muli-Bold", 20);
  ASSERT_TRUE(muli.has_value());
  EXPECT_EQ(muli->fontName(), "Muli-Bold");
  EXPECT_TRUE(muli->familyName().starts_with("Mulish")) << muli->familyName();
  EXPECT_TRUE(muli->isBold());
  EXPECT_TRUE(Font::named("Muli-Italic", 20)->isItalic());
  // Drawn in its own face: the same text measures differently from the system font's fallback.
  const auto width = [](const Font& f) {
    return measureText(AttributedString("Duduv 1,234.50", {.font = f}), 0, 1).size.width;
  };
  EXPECT_GT(std::abs(width(*Font::named("Muli-Regular", 20)) - width(Font::systemFont(20))), 0.5);
  const auto lato = Font::named("Lato-Bold", 20);
  ASSERT_TRUE(lato.has_value());
  EXPECT_EQ(lato->fontName(), "Lato-Bold");
  EXPECT_EQ(lato->familyName(), "Lato");
  // Lato 2.0's vertical metrics: ascender 0.805 em, descender -0.195 em, cap height about 0.72 em.
  EXPECT_NEAR(lato->ascender(), 16.1, 0.2);
  EXPECT_NEAR(lato->descender(), -3.9, 0.2);
  EXPECT_NEAR(lato->capHeight(), 14.3, 0.8);
  EXPECT_NEAR(lato->lineHeight(), lato->ascender() - lato->descender() + lato->leading(), 1e-9);
  EXPECT_NEAR(lato->withSize(10).ascender() * 2, lato->ascender(), 1e-9);
}

TEST_F(FontTest, RegisteringAFontFileAddsItsFaces) {
  const auto names = FontRegistry::registerFontFile("/usr/share/fonts/truetype/lato/Lato-Light.ttf");
  ASSERT_EQ(names, std::vector<std::string>{"Lato-Light"});
  EXPECT_TRUE(Font::named("Lato-Light", 12).has_value());
  EXPECT_TRUE(FontRegistry::registerFontFile("/nonexistent/font.ttf").empty());
}

TEST(FontMetrics, ScalesRelativeToTheDefaultCategory) {
  EXPECT_EQ(FontMetrics::scaledValue(17, ContentSizeCategory::large), 17);
  EXPECT_EQ(FontMetrics::scaledValue(17, ContentSizeCategory::extraLarge), 19);
  EXPECT_EQ(FontMetrics::scaledFont(Font::systemFont(17), ContentSizeCategory::accessibilityMedium).pointSize(), 28);
  EXPECT_TRUE(isAccessibilityCategory(ContentSizeCategory::accessibilityMedium));
  EXPECT_FALSE(isAccessibilityCategory(ContentSizeCategory::extraExtraExtraLarge));
}

TEST(Image, MissingAssetIsEmptyImageOfStatedSize) {
  ImageRegistry::unregisterAll();
  EXPECT_FALSE(Image::named("icArrow", "Razeve").has_value());
  const Image i = Image::namedOrEmpty("icArrow", "Razeve", {24, 24});
  EXPECT_EQ(i.size(), (Size{24, 24}));
  EXPECT_FALSE(i.hasPixels());
  EXPECT_TRUE(i.pngData().empty());
}

TEST(Image, RegistryPerModuleWithSharedFallbackAndTemplates) {
  ImageRegistry::unregisterAll();
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = 6;
  bitmap->height = 3;
  bitmap->pixels.assign(18, 0xFF00FF00u);
  ImageRegistry::registerImage("", "dot", Image::fromBitmap(bitmap, 3));
  ImageRegistry::registerImage("Vorara", "dot", Image::empty({1, 1}));
  const auto shared = Image::named("dot", "Razeve");
  ASSERT_TRUE(shared.has_value());
  EXPECT_EQ(shared->size(), (Size{2, 1}));
  EXPECT_EQ(shared->scale(), 3);
  EXPECT_EQ(Image::named("dot", "Vorara")->size(), (Size{1, 1}));
  const Image tinted = shared->withTintColor(Color::red());
  EXPECT_EQ(tinted.renderingMode(), ImageRenderingMode::alwaysTemplate);
  EXPECT_EQ(tinted.tintColor(), Color::red());
  // PNG round trip through a directory registration, with the scale taken from the file name.
  const auto dir = std::filesystem::path(std::getenv("DUDUV_HOME")) / "assets";
  std::filesystem::create_directories(dir);
  const auto png = shared->pngData();
  ASSERT_FALSE(png.empty());
  {
    std::FILE* f = std::fopen((dir / "dot@3x.png").c_str(), "wb");
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
  }
  EXPECT_EQ(ImageRegistry::registerDirectory("Dazizo", dir), 1);
  const auto loaded = Image::named("dot", "Dazizo");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->size(), (Size{2, 1}));
  EXPECT_EQ(loaded->bitmap()->pixels[0], 0xFF00FF00u);
}

class TextTest : public ::testing::Test {
protected:
  void SetUp() override { FontRegistry::registerAppFaces(); }
  Font lato(Float size) { return *Font::named("Lato-Regular", size); }
};

TEST_F(TextTest, WiderTextMeasuresWiderAndLineHeightFollowsTheFont) {
  const AttributedString a("Holdings", {.font = lato(14)});
  const AttributedString b("Holdings and positions", {.font = lato(14)});
  const Size sa = a.size(), sb = b.size();
  EXPECT_GT(sa.width, 40);
  EXPECT_GT(sb.width, sa.width * 2);
  EXPECT_NEAR(sa.height, lato(14).lineHeight(), 1e-3); // leading included, as the platform lays out lines
  EXPECT_GT(AttributedString("Holdings", {.font = lato(28)}).size().width, sa.width * 1.9);
}

TEST_F(TextTest, WidthConstraintWrapsAndNumberOfLinesLimits) {
  const AttributedString text("The quick brown fox jumps over the lazy dog again and again", {.font = lato(14)});
  const Float lineHeight = text.size().height;
  const TextMeasurement wrapped = measureText(text, 100, 0);
  EXPECT_GT(wrapped.lineCount, 3);
  EXPECT_LE(wrapped.size.width, 100);
  EXPECT_NEAR(wrapped.size.height, lineHeight * wrapped.lineCount, 1.0);
  const TextMeasurement two = measureText(text, 100, 2, LineBreakMode::byTruncatingTail);
  EXPECT_EQ(two.lineCount, 2);
  EXPECT_NEAR(two.size.height, lineHeight * 2, 1.0);
  EXPECT_GT(two.firstBaseline, 0);
  EXPECT_NEAR(two.lastBaseline - two.firstBaseline, lineHeight, 1.0);
  EXPECT_EQ(text.boundingRect({100, 0}).size, wrapped.size);
}

TEST_F(TextTest, ParagraphStyleKernAndRunsAffectLayout) {
  ParagraphStyle spaced;
  spaced.lineSpacing = 10;
  const std::string s = "one two three four five six seven eight";
  const TextMeasurement plain = measureText(AttributedString(s, {.font = lato(14)}), 80, 0);
  const TextMeasurement withSpacing =
      measureText(AttributedString(s, {.font = lato(14), .paragraphStyle = spaced}), 80, 0);
  EXPECT_NEAR(withSpacing.size.height - plain.size.height, 10.0 * (plain.lineCount - 1), 1.0);
  const Float unkerned = AttributedString("digits", {.font = lato(14)}).size().width;
  const Float kerned = AttributedString("digits", {.font = lato(14), .kern = 2}).size().width;
  EXPECT_NEAR(kerned - unkerned, 10, 0.5); // spacing between the six letters
  AttributedString mixed("small BIG", {.font = lato(10)});
  mixed.addAttributes({.font = lato(30), .underlineStyle = UnderlineStyle::single}, {6, 3});
  ASSERT_EQ(mixed.runs().size(), 2u);
  EXPECT_EQ(mixed.attributes(7).font->pointSize(), 30);
  EXPECT_EQ(mixed.attributes(7).underlineStyle, UnderlineStyle::single);
  EXPECT_NEAR(mixed.size().height, lato(30).lineHeight(), 0.5); // the tallest run sets the line
}

TEST_F(TextTest, RangesCountUtf16Units) {
  AttributedString s("₹1,234 😀", {.font = lato(12)});
  EXPECT_EQ(s.length(), 9u); // the emoji is two UTF-16 units
  s.addAttributes({.foregroundColor = Color::red()}, {7, 2});
  EXPECT_EQ(s.byteOffset(7), std::string("₹1,234 ").size());
  EXPECT_EQ(s.attributes(8).foregroundColor, Color::red());
  EXPECT_FALSE(s.attributes(6).foregroundColor.has_value());
  EXPECT_EQ(AttributedString("").size(), (Size{0, 0}));
}
