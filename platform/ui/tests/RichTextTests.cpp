#include "platform/ui/HTMLImport.h"
#include "platform/ui/Label.h"
#include "platform/ui/Render.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

Image solidImage(int width, int height, std::uint32_t argb) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = width;
  bitmap->height = height;
  bitmap->pixels.assign(static_cast<std::size_t>(width * height), argb);
  return Image::fromBitmap(bitmap, 1);
}

std::uint32_t pixel(const Image& image, Float x, Float y) {
  const auto& bm = *image.bitmap();
  return bm.pixels[static_cast<std::size_t>(static_cast<int>(y * image.scale())) * bm.width +
                   static_cast<std::size_t>(x * image.scale())];
}

// The run covering the first occurrence of `piece` in the string.
TextAttributes attributesOf(const AttributedString& s, std::string_view piece) {
  const std::size_t byte = s.string().find(piece);
  EXPECT_NE(byte, std::string::npos) << piece;
  std::size_t index = 0;
  while (s.byteOffset(index) < byte) {
    ++index;
  }
  return s.attributes(index);
}

class RichText : public ::testing::Test {
protected:
  void SetUp() override { FontRegistry::registerAppFaces(); }
};

} // namespace

TEST_F(RichText, AttachmentTakesItsBoundsInTheLine) {
  const Font font = Font::systemFont(12);
  const AttributedString text("Total", {.font = font});
  AttributedString withImage = text;
  withImage.append(AttributedString::withAttachment({solidImage(4, 4, 0xFFFF0000), Rect(8, -2, 20, 30)}));

  const Size plain = text.size();
  const Size sized = withImage.size();
  EXPECT_NEAR(sized.width - plain.width, 28, 0.01); // the gap before the image and its width
  // The image reaches 28 points above the baseline and 2 below it: taller than a 12-point line.
  EXPECT_GE(sized.height, 30);
  EXPECT_GT(sized.height, plain.height);
  EXPECT_EQ(withImage.length(), text.length() + 1);

  // Zero bounds: the image's own size.
  AttributedString natural = text;
  natural.append(AttributedString::withAttachment({solidImage(10, 6, 0xFFFF0000), Rect()}));
  EXPECT_NEAR(natural.size().width - plain.width, 10, 0.01);
  // An attachment without an image takes its bounds and draws nothing.
  EXPECT_EQ(AttributedString::withAttachment({std::nullopt, Rect(0, 0, 5, 5)}).size().width, 5);
}

TEST_F(RichText, AttachmentIsDrawnInlineAfterTheText) {
  auto root = View::make(Rect(0, 0, 200, 40));
  root->setBackgroundColor(Color::white());
  auto label = std::make_shared<Label>(Rect(0, 0, 200, 40));
  AttributedString text("Ab", {.font = Font::systemFont(14), .foregroundColor = Color::black()});
  text.append(AttributedString::withAttachment({solidImage(16, 16, 0xFFFF0000), Rect(8, -2, 16, 16)}));
  label->setAttributedText(text);
  root->addSubview(label);
  const Image image = renderImage(*root, 2);

  const Float textWidth = AttributedString("Ab", {.font = Font::systemFont(14)}).size().width;
  const Float lineHeight = text.size().height;
  const Float top = (40 - lineHeight) / 2; // a label centres its text vertically
  const Float baseline = top + measureText(text, 0, 1).firstBaseline;
  EXPECT_EQ(pixel(image, textWidth + 8 + 8, baseline - 8), 0xFFFF0000u); // the image's middle
  EXPECT_EQ(pixel(image, textWidth + 4, baseline - 8), 0xFFFFFFFFu);     // the gap before it
  // It reaches 14 points above the baseline and hangs 2 below it.
  EXPECT_EQ(pixel(image, textWidth + 16, baseline - 13), 0xFFFF0000u);
  EXPECT_EQ(pixel(image, textWidth + 16, baseline - 15), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(image, textWidth + 16, baseline + 1), 0xFFFF0000u);
  EXPECT_EQ(pixel(image, textWidth + 16, baseline + 3), 0xFFFFFFFFu);
}

TEST_F(RichText, HTMLTagsAndEntities) {
  const HTMLImportOptions options{.baseFont = Font::systemFont(12), .baseColor = Color::black()};
  struct Case {
    const char* html;
    const char* text;
  };
  const Case cases[] = {
      {"plain  text\n here", "plain text here"},
      {"<b>bold</b> and <i>it</i>", "bold and it"},
      {"one<br>two<br/>three", "one\ntwo\nthree"},
      {"<p>first</p><p>second</p>", "first\nsecond"},
      {"<p>a<p>b", "a\nb"},
      {"x &amp; y &lt;z&gt; &quot;q&quot; &#39;s&#39;&nbsp;&#8377;&#x41;", "x & y <z> \"q\" 's'\u00a0\u20b9A"},
      {"&bogus; &#; & alone", "&bogus; &#; & alone"},
      {"a < b and c > d", "a < b and c > d"},
      {"<unknown foo='1'>kept</unknown><!-- gone -->!", "kept!"},
      {"<b>bold <i>both</b> after", "bold both after"},
      {"<a href='x", "<a href='x"},
      {"tail <", "tail <"},
      {"</p></b>stray closers", "stray closers"},
      {"<script>var a = '<b>';</script>shown", "shown"},
      {"bad \xff byte", "bad \xef\xbf\xbd byte"},
      {"&#0;&#55296;&#9999999999;", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(attributedStringFromHTML(c.html, options).string(), c.text) << c.html;
  }
}

TEST_F(RichText, HTMLInlineStylesApply) {
  const HTMLImportOptions options{.baseFont = Font::systemFont(12), .baseColor = Color::black()};
  const AttributedString s = attributedStringFromHTML(
      "<b>bold <i>both</i></b> <u>under</u> <a href=\"https://x.in/?a=1&amp;b=2\">link</a> plain", options);
  EXPECT_TRUE(attributesOf(s, "bold").font->isBold());
  EXPECT_FALSE(attributesOf(s, "bold").underlineStyle.has_value());
  EXPECT_TRUE(attributesOf(s, "both").font->isBold());
  EXPECT_EQ(attributesOf(s, "under").underlineStyle, UnderlineStyle::single);
  EXPECT_EQ(attributesOf(s, "link").link, "https://x.in/?a=1&b=2");
  const TextAttributes plain = attributesOf(s, "plain");
  EXPECT_FALSE(plain.font->isBold());
  EXPECT_FALSE(plain.link.has_value());
  EXPECT_EQ(plain.font->pointSize(), 12);
  EXPECT_EQ(plain.foregroundColor, Color::black());

  // A span in the label's face keeps it for bold and line breaks inside the fragment.
  const AttributedString span = attributedStringFromHTML(
      "<span style=\"font-family:Lato-Regular; font-size: 14.0\">Pay <b>now</b><br><font color=\"#00ff00\">ok</font>"
      "</span>",
      options);
  EXPECT_EQ(span.string(), "Pay now\nok");
  EXPECT_EQ(attributesOf(span, "Pay").font, Font::named("Lato-Regular", 14));
  EXPECT_EQ(attributesOf(span, "now").font, Font::named("Lato-Bold", 14));
  EXPECT_EQ(attributesOf(span, "ok").foregroundColor, Color::rgb255(0, 255, 0));

  // Colours and sizes in their usual spellings; an unknown value leaves the inherited one.
  const AttributedString colours =
      attributedStringFromHTML("<span style='color:#f00'>a</span><span style='color: rgb(0, 0, 255)'>b</span>"
                               "<span style='color:purple;font-size:20px'>c<span style='font-size:50%'>d</span></span>"
                               "<span style='color:nonsense;font-size:huge'>e</span>",
                               options);
  EXPECT_EQ(attributesOf(colours, "a").foregroundColor, Color::rgb255(255, 0, 0));
  EXPECT_EQ(attributesOf(colours, "b").foregroundColor, Color::rgb255(0, 0, 255));
  EXPECT_EQ(attributesOf(colours, "c").foregroundColor, Color::purple());
  EXPECT_EQ(attributesOf(colours, "c").font->pointSize(), 20);
  EXPECT_EQ(attributesOf(colours, "d").font->pointSize(), 10);
  EXPECT_EQ(attributesOf(colours, "e").foregroundColor, Color::black());
  EXPECT_EQ(attributesOf(colours, "e").font->pointSize(), 12);
}

TEST_F(RichText, HTMLStyleBlockForcesSizeColourAndFamily) {
  const HTMLImportOptions options{.baseFont = Font::systemFont(12), .baseColor = Color::black()};
  // The block a caller puts before its fragment to force one look on every element.
  const AttributedString forced = attributedStringFromHTML(
      "<style>html *{font-size: 14.0pt !important;color: #FF0000 !important;font-family: Lato, Helvetica "
      "!important;}</style> Loose <b>bold</b> <span style=\"color:#00ff00;font-size:30px\">span</span> "
      "<font color=\"blue\">font</font>",
      options);
  EXPECT_EQ(forced.string(), "Loose bold span font");
  for (const char* piece : {"Loose", "bold", "span", "font"}) {
    const TextAttributes a = attributesOf(forced, piece);
    EXPECT_EQ(a.foregroundColor, Color::rgb255(255, 0, 0)) << piece;
    EXPECT_EQ(a.font->pointSize(), 14) << piece;
    EXPECT_EQ(a.font->familyName(), "Lato") << piece;
  }
  EXPECT_EQ(attributesOf(forced, "bold").font->fontName(), "Lato-Bold");

  // Class, element and descendant rules by specificity; later rules win ties; inline style beats rules.
  const AttributedString rules = attributedStringFromHTML(
      "<style>/* c */ p { color: #0000ff; font-size: 16pt } .big, .huge { font-size: 20pt } .red { color: red }"
      " div span { color: green } p { color: gray } a:hover, #id { color: yellow } </style>"
      "<p class=\"big red\">one</p><p>two</p><div><span>three</span></div><span>four</span>"
      "<p class=red style=\"color:#000\">five</p>",
      options);
  EXPECT_EQ(rules.string(), "one\ntwo\nthree\nfour\nfive");
  EXPECT_EQ(attributesOf(rules, "one").foregroundColor, Color::red());
  EXPECT_EQ(attributesOf(rules, "one").font->pointSize(), 20);
  EXPECT_EQ(attributesOf(rules, "two").foregroundColor, Color::gray());
  EXPECT_EQ(attributesOf(rules, "two").font->pointSize(), 16);
  EXPECT_EQ(attributesOf(rules, "three").foregroundColor, Color::green());
  EXPECT_EQ(attributesOf(rules, "four").foregroundColor, Color::black());
  EXPECT_EQ(attributesOf(rules, "five").foregroundColor, Color::rgb255(0, 0, 0));

  // A family nobody registered falls back to the base font at the asked size; broken CSS is skipped.
  const AttributedString unknown = attributedStringFromHTML(
      "<style>p { font-family: 'No Such Face'; font-size: 18pt } { color: red } q { color</style><p>x</p>", options);
  EXPECT_EQ(attributesOf(unknown, "x").font, Font::systemFont(18));
  EXPECT_EQ(attributesOf(unknown, "x").foregroundColor, Color::black());
}

#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

TEST_F(RichText, ScaledFontsFollowTheContentSizeCategory) {
  const Font base = *Font::named("Lato-Regular", 14);
  const Font scaled = FontMetrics::scaledFont(base, ContentSizeCategory::large);
  EXPECT_TRUE(scaled.isScalable());
  EXPECT_EQ(scaled.textStyle(), FontTextStyle::body);
  EXPECT_FALSE(base.isScalable());
  EXPECT_FALSE(scaled.withSize(20).isScalable());
  // Scaling again starts from the remembered size, not from the scaled one.
  const Font big = FontMetrics::scaledFont(base, ContentSizeCategory::extraExtraExtraLarge);
  EXPECT_DOUBLE_EQ(big.pointSize(), 14.0 * 23 / 17);
  EXPECT_EQ(big.unscaledPointSize(), 14);
  EXPECT_DOUBLE_EQ(big.scaledForContentSizeCategory(ContentSizeCategory::extraSmall).pointSize(), 14.0 * 14 / 17);
  EXPECT_EQ(base.scaledForContentSizeCategory(ContentSizeCategory::extraExtraExtraLarge), base);

  auto window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  window->setTraitOverrides({.preferredContentSizeCategory = ContentSizeCategory::large});
  auto adjusting = std::make_shared<Label>();
  adjusting->adjustsFontForContentSizeCategory = true;
  adjusting->setFont(scaled);
  adjusting->setText("Holdings");
  auto fixed = std::make_shared<Label>();
  fixed->setFont(scaled);
  auto plain = std::make_shared<Label>();
  plain->adjustsFontForContentSizeCategory = true;
  plain->setFont(base);
  auto attributed = std::make_shared<Label>();
  attributed->adjustsFontForContentSizeCategory = true;
  AttributedString text("A", {.font = scaled});
  text.append(AttributedString("B", {.font = base.withSize(10)}));
  attributed->setAttributedText(text);
  auto field = std::make_shared<TextField>();
  field->adjustsFontForContentSizeCategory = true;
  field->setFont(scaled);
  auto textView = std::make_shared<TextView>();
  textView->adjustsFontForContentSizeCategory = true;
  textView->setFont(scaled);
  for (const auto& v : std::vector<std::shared_ptr<View>>{adjusting, fixed, plain, attributed, field, textView}) {
    window->addSubview(v);
  }
  const Float widthBefore = adjusting->intrinsicContentSize().width;

  window->setTraitOverrides({.preferredContentSizeCategory = ContentSizeCategory::extraExtraExtraLarge});
  EXPECT_DOUBLE_EQ(adjusting->font().pointSize(), 14.0 * 23 / 17);
  EXPECT_GT(adjusting->intrinsicContentSize().width, widthBefore);
  EXPECT_EQ(fixed->font().pointSize(), 14);
  EXPECT_EQ(plain->font().pointSize(), 14);
  EXPECT_DOUBLE_EQ(attributed->attributedText().attributes(0).font->pointSize(), 14.0 * 23 / 17);
  EXPECT_EQ(attributed->attributedText().attributes(1).font->pointSize(), 10);
  EXPECT_DOUBLE_EQ(field->font().pointSize(), 14.0 * 23 / 17);
  EXPECT_DOUBLE_EQ(textView->font().pointSize(), 14.0 * 23 / 17);

  window->setTraitOverrides({.preferredContentSizeCategory = ContentSizeCategory::large});
  EXPECT_EQ(adjusting->font().pointSize(), 14);
  EXPECT_EQ(adjusting->intrinsicContentSize().width, widthBefore);
}
