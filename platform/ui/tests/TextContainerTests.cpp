// A text view's container: text flowing around exclusion paths (on both sides of them, below a blocking one) and
// the container's line-break mode.
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/Render.h"
#include "platform/ui/TextView.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"
#include "platform/ui/internal/TextFlow.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

const std::string kText = "Every line of this paragraph flows around the shapes that the container excludes, "
                          "on both sides where there is room, and below them where there is not.";

AttributedString body(const std::string& text) {
  return AttributedString(text, TextAttributes{.font = Font::systemFont(14)});
}

std::shared_ptr<TextView> textView(Float width) {
  FontRegistry::registerAppFaces();
  auto view = std::make_shared<TextView>(Rect(0, 0, width, 400));
  view->isScrollEnabled = false;
  view->setFont(Font::systemFont(14));
  view->setTextColor(Color::black());
  view->setText(kText);
  return view;
}

/// Dark pixels inside a rectangle (points) of an image rendered at scale 1.
int inkIn(const Image& image, const Rect& r) {
  int ink = 0;
  for (int y = static_cast<int>(r.minY()); y < static_cast<int>(r.maxY()); ++y) {
    for (int x = static_cast<int>(r.minX()); x < static_cast<int>(r.maxX()); ++x) {
      const std::uint32_t p = image.bitmap()->pixels[static_cast<std::size_t>(y * image.bitmap()->width + x)];
      ink += (p & 0xFF) < 100 && (p >> 24) > 200;
    }
  }
  return ink;
}

} // namespace

TEST(TextFlow, LinesFillBothSidesOfAnExclusionAndKeepEveryCharacterInOrder) {
  const AttributedString text = body(kText);
  const std::vector<Rect> hole{Rect(100, 0, 60, 50)}; // a column in the middle of the first lines
  const auto flowed = internal::flowText(text, 300, hole, 5, std::nullopt);
  ASSERT_GE(flowed.fragments.size(), 3u);
  const auto& left = flowed.fragments[0];
  const auto& right = flowed.fragments[1];
  EXPECT_EQ(left.rect.minY(), right.rect.minY());
  EXPECT_NEAR(left.rect.minX(), 5, 1e-9);
  EXPECT_NEAR(left.rect.maxX(), 95, 1e-9);
  EXPECT_NEAR(right.rect.minX(), 165, 1e-9);
  std::size_t next = 0;
  for (const auto& f : flowed.fragments) {
    EXPECT_EQ(f.range.location, next);
    EXPECT_FALSE(f.rect.intersects(hole[0])) << f.rect.minX() << "," << f.rect.minY();
    next += f.range.length;
  }
  EXPECT_EQ(next, text.length());
  // Without the hole the text needs fewer lines.
  EXPECT_LT(internal::flowText(text, 300, {}, 5, std::nullopt).height, flowed.height);
}

TEST(TextFlow, AFullWidthExclusionPushesTheTextBelowItAndAParagraphBreakEndsTheLine) {
  const auto blocked = internal::flowText(body("one\ntwo"), 300, {Rect(0, 0, 300, 40)}, 0, std::nullopt);
  ASSERT_EQ(blocked.fragments.size(), 2u);
  EXPECT_NEAR(blocked.fragments[0].rect.minY(), 40, 1e-9);
  EXPECT_EQ(blocked.fragments[0].range, (TextRange{0, 4})); // "one\n": the right side of the line stays empty
  EXPECT_GT(blocked.fragments[1].rect.minY(), 40);
  // A width too narrow for any text places nothing and ends.
  EXPECT_TRUE(internal::flowText(body("abc"), 2, {}, 0, std::nullopt).fragments.empty());
}

TEST(TextContainer, ExclusionPathsGrowTheTextViewAndKeepTheirAreaFreeOfInk) {
  auto view = textView(240);
  const Float plainHeight = view->sizeThatFits({240, 0}).height;
  const Rect hole(0, 0, 120, 60); // container coordinates: the top-left quarter
  view->textContainer().setExclusionPaths({BezierPath::rect(hole)});
  EXPECT_EQ(view->textContainer().exclusionPaths().size(), 1u);
  const Float flowedHeight = view->sizeThatFits({240, 0}).height;
  EXPECT_GT(flowedHeight, plainHeight);

  view->setFrame(Rect(0, 0, 240, flowedHeight));
  view->setBackgroundColor(Color::white());
  const Image image = renderImage(*view, 1);
  const EdgeInsets inset = view->textContainerInset();
  EXPECT_EQ(inkIn(image, hole.offsetBy(inset.left, inset.top)), 0);
  EXPECT_GT(inkIn(image, Rect(130, inset.top, 100, 40)), 20); // text beside the hole

  view->textContainer().setExclusionPaths({});
  EXPECT_NEAR(view->sizeThatFits({240, 0}).height, plainHeight, 1e-9);
}

TEST(TextContainer, CharacterWrappingFillsLinesThatWordWrappingLeavesShort) {
  auto view = textView(150);
  view->setText("aa bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
  const Float words = view->sizeThatFits({150, 0}).height;
  view->textContainer().setLineBreakMode(LineBreakMode::byCharWrapping);
  EXPECT_EQ(view->textContainer().lineBreakMode(), LineBreakMode::byCharWrapping);
  EXPECT_LT(view->sizeThatFits({150, 0}).height, words);
}

TEST(TextViewLinks, ATapOnAnAllowedLinkOpensItsURLAndARefusedOneDoesNot) {
  Application::shared().reset();
  FontRegistry::registerAppFaces();
  auto window = std::make_shared<Window>();
  auto view = std::make_shared<TextView>(Rect(0, 100, 300, 80));
  view->isEditable = false;
  AttributedString text("Read the ", TextAttributes{.font = Font::systemFont(17)});
  text.append(AttributedString("terms", TextAttributes{.font = Font::systemFont(17), .link = "https://duduv.in/terms"}));
  text.append(AttributedString(" first.", TextAttributes{.font = Font::systemFont(17)}));
  view->setAttributedText(text);
  window->addSubview(view);
  window->layoutIfNeeded();

  struct Refusing : TextViewDelegate {
    bool allow = true;
    std::vector<std::string> asked;
    bool shouldInteractWithURL(TextView&, const std::string& url, TextRange) override {
      asked.push_back(url);
      return allow;
    }
  };
  auto delegate = std::make_shared<Refusing>();
  view->textViewDelegate = delegate;

  // "terms" starts after "Read the " (9 characters): a finger on its middle, then on plain text.
  const Float termsX = view->textContainerInset().left + view->lineFragmentPadding +
                       AttributedString("Read the te", TextAttributes{.font = Font::systemFont(17)}).size().width;
  TouchSimulator touches(*window);
  touches.tap({termsX, 100 + view->textContainerInset().top + 8});
  EXPECT_EQ(Application::shared().openedURLs(), std::vector<std::string>{"https://duduv.in/terms"});
  touches.tap({view->textContainerInset().left + 10, 100 + view->textContainerInset().top + 8});
  EXPECT_EQ(delegate->asked.size(), 1u);

  delegate->allow = false;
  EXPECT_FALSE(view->simulateTapLink(10));
  EXPECT_EQ(delegate->asked.size(), 2u);
  EXPECT_EQ(Application::shared().openedURLs().size(), 1u);
  EXPECT_FALSE(view->simulateTapLink(2)); // no link there: the delegate is not asked
  EXPECT_EQ(delegate->asked.size(), 2u);
}
