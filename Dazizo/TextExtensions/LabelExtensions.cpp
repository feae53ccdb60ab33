#include "Dazizo/TextExtensions/LabelExtensions.h"

#include "platform/foundation/Data.h"
#include "platform/ui/Animation.h"
#include "platform/ui/HTMLImport.h"

#include <charconv>
#include <limits>

namespace dazizo::label_ext {

namespace {
/// A floating-point number as its default text: always with a fraction ("14.0", "13.5").
std::string decimalText(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  if (text.find_first_of(".e") == std::string::npos) {
    text += ".0";
  }
  return text;
}
} // namespace

void titleChangeAnimate(ui::Label& label, const std::string& titleText, bool isAnimationExpectedFromBottom) {
  using Transition = ui::TransitionAnimation;
  auto push = Transition::make(Transition::Type::push, isAnimationExpectedFromBottom ? Transition::Subtype::fromBottom
                                                                                     : Transition::Subtype::fromTop);
  push->duration = 0.5;
  push->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
  label.layer()->removeAllAnimations();
  label.layer()->addAnimation(push, "transition");
  label.setText(titleText);
  label.sizeToFit();
}

std::string fontStyledSpan(const ui::Font& font, std::string_view htmlString) {
  return "<span style=\"font-family:" + font.fontName() + "; font-size: " + decimalText(font.pointSize()) + "\">" +
         std::string(htmlString) + "</span>";
}

void setHtmlStringPreservingFontStyle(ui::Label& label, std::string_view htmlString) {
  const std::string markup = fontStyledSpan(label.font(), htmlString);
  // Text that is not Unicode cannot be read as a document.
  if (!foundation::isValidUTF8(markup)) {
    label.setText("");
    return;
  }
  ui::AttributedString text = ui::attributedStringFromHTML(markup, {label.font(), label.textColor()});
  ui::TextAttributes colour;
  colour.foregroundColor = label.textColor();
  text.addAttributes(colour, {0, text.length()});
  label.setAttributedText(std::move(text));
}

ui::Float getHeight(ui::Float width, const std::optional<ui::Font>& font, const std::string& text, int numberOfLines,
                    ui::TextAlignment textAlignment) {
  auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, width, 1000});
  label->setNumberOfLines(numberOfLines);
  label->setLineBreakMode(ui::LineBreakMode::byWordWrapping);
  if (font) {
    label->setFont(*font);
  }
  label->setText(text);
  label->setTextAlignment(textAlignment);
  label->sizeToFit();
  return label->bounds().size.height;
}

bool isTruncated(const ui::Label& label) {
  if (label.text().empty()) {
    return false;
  }
  ui::TextAttributes attributes;
  attributes.font = label.font();
  const ui::Rect needed = ui::AttributedString(label.text(), attributes)
                              .boundingRect({label.frame().size.width, std::numeric_limits<ui::Float>::max()});
  return label.bounds().size.height < needed.size.height;
}

} // namespace dazizo::label_ext
