#include "Dazizo/Labels/ReadMoreLabel.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/StringUtils.h"

#include <algorithm>

namespace dazizo {

namespace {

/// Bytes of the UTF-8 sequence that `lead` begins (1 for a byte that begins none).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) {
    return 4;
  }
  if (lead >= 0xE0) {
    return lead < 0xF0 ? 3 : 1;
  }
  if (lead >= 0xC0) {
    return 2;
  }
  return 1;
}

/// The text split into user-perceived characters: a code point starts a new one when it raises the count of
/// the text up to and including it.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> result;
  std::size_t counted = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = std::min(text.size(), at + sequenceLength(static_cast<unsigned char>(text[at])));
    const std::size_t count = foundation::string_format::graphemeCount(std::string_view(text).substr(0, next));
    if (count > counted || result.empty()) {
      result.emplace_back();
      counted = count;
    }
    result.back().append(text, at, next - at);
    at = next;
  }
  return result;
}

std::string joined(const std::vector<std::string>& parts, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
    text += parts[i];
  }
  return text;
}

/// White space and line breaks: what a word boundary is made of.
bool isWhitespaceOrNewline(const std::string& character) {
  static const std::vector<std::string> separators = {
      " ", "\t", "\n", "\r", "\v", "\f", "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
      "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F",
      "\u205F", "\u3000", "\r\n"};
  return std::find(separators.begin(), separators.end(), character) != separators.end();
}

} // namespace

void ReadMoreLabel::setText(const std::optional<std::string>& text) {
  originalText_ = text;
  ui::Label::setText(text.value_or(""));
}

int ReadMoreLabel::linesNeeded(const std::string& text) const {
  // The lines the text engine itself lays out for the text at this width, as the label will draw it.
  const ui::AttributedString measured(text, ui::TextAttributes{.font = font()});
  return ui::measureText(measured, frame().size.width, 0, ui::LineBreakMode::byWordWrapping).lineCount;
}

std::optional<std::size_t> ReadMoreLabel::visibleTextLength() const {
  const std::string text = ui::Label::text();
  if (text.empty()) {
    return std::nullopt;
  }
  const std::vector<std::string> chars = characters(text);
  const std::size_t length = chars.size();
  if (numberOfLines() >= linesNeeded(text)) {
    return length;
  }
  std::size_t current = 0;
  std::size_t previous = 0;
  while (true) {
    previous = current;
    std::optional<std::size_t> found;
    for (std::size_t i = current + 1; i < length; ++i) {
      if (isWhitespaceOrNewline(chars[i])) {
        found = i;
        break;
      }
    }
    if (!found || *found >= length || linesNeeded(joined(chars, *found + 1)) > numberOfLines()) {
      break;
    }
    current = *found;
  }
  return previous;
}

void ReadMoreLabel::addTrailingText(const std::string& trailingText, const std::string& textToAppend,
                                    Font fontOfTextToAppend, Colors colorOfTextToAppend) {
  DUDUV_DCHECK_MAIN_THREAD();
  const std::size_t reserved = foundation::string_format::graphemeCount(trailingText + textToAppend);
  if (bounds() == ui::Rect{}) {
    return;
  }
  const std::string text = ui::Label::text();
  if (text.empty()) {
    return;
  }
  originalText_ = text;
  const std::vector<std::string> chars = characters(text);
  const std::size_t length = chars.size();
  const auto visible = visibleTextLength();
  // A cut that would keep nothing (the first word alone does not fit) is no cut at all.
  if (numberOfLines() == 0 || !visible || *visible >= length || reserved + 2 >= length ||
      *visible < reserved + 2) {
    if (const auto listener = delegate.lock()) {
      listener->readMoreRemoved();
    }
    return;
  }
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addTarget(std::static_pointer_cast<ReadMoreLabel>(sharedView()), &ReadMoreLabel::handleTap);
  addGestureRecognizer(tap);
  ownRecognizers_.push_back(tap);

  ui::AttributedString shown(joined(chars, *visible - reserved - 2) + trailingText, ui::TextAttributes{.font = font()});
  shown.append(ui::AttributedString(textToAppend, ui::TextAttributes{.font = fontOfTextToAppend.uiFont(),
                                                                     .foregroundColor = colorOfTextToAppend.uiColor()}));
  setAttributedText(shown);
  isUserInteractionEnabled = true;
  if (const auto listener = delegate.lock()) {
    listener->readMoreAdded();
  }
}

void ReadMoreLabel::handleTap(ui::GestureRecognizer&) {
  setText(originalText_);
  if (const auto listener = delegate.lock()) {
    listener->trailingTextTapped();
  }
  removeOwnRecognizers();
}

void ReadMoreLabel::revertToInitialState() {
  removeOwnRecognizers();
  setText(std::nullopt);
  isUserInteractionEnabled = false;
}

void ReadMoreLabel::removeOwnRecognizers() {
  for (const auto& recognizer : ownRecognizers_) {
    removeGestureRecognizer(recognizer.get());
  }
  // The tap that runs this is one of them: it is released on a later turn, once it has finished sending.
  foundation::DispatchQueue::main()->async([released = std::move(ownRecognizers_)] {});
  ownRecognizers_.clear();
}

} // namespace dazizo
