// Inline images placed before or after their text with a horizontal offset.
#include "platform/ui/AttributedString.h"
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

AttributedString withImage(Float x, bool before) {
  TextAttachment attachment;
  attachment.image = Image::empty({12, 12});
  attachment.bounds = Rect{{x, -2}, {12, 12}};
  TextAttributes font;
  font.font = Font::systemFont(14);
  AttributedString text("Funds", font);
  AttributedString image = AttributedString::withAttachment(attachment);
  if (before) {
    image.append(text);
    return image;
  }
  text.append(image);
  return text;
}

TEST(AttachmentOffsetTest, APositiveOffsetAddsAGapAndANegativeOneKeepsTheImagesWidth) {
  TextAttributes font;
  font.font = Font::systemFont(14);
  const Float plain = measureText(AttributedString("Funds", font), 0, 1).size.width;
  EXPECT_NEAR(measureText(withImage(8, false), 0, 1).size.width, plain + 8 + 12, 0.5);
  EXPECT_NEAR(measureText(withImage(0, true), 0, 1).size.width, plain + 12, 0.5);
  // Pulled 8 points back, the image still takes 12 points, so the text after it is not drawn over it.
  EXPECT_NEAR(measureText(withImage(-8, true), 0, 1).size.width, plain + 12, 0.5);
}

} // namespace
