// A styled label that shows a long text in its number of lines: when the text needs more, it is cut, followed by
// a trailing text and an appended "Read More" in a font and colour of their own, and a tap anywhere on the label
// puts the full text back and tells the delegate, which lets the label grow.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Theme/Font.h"
#include "platform/ui/GestureRecognizer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dazizo {

class ReadMoreLabelDelegate {
public:
  virtual ~ReadMoreLabelDelegate() = default;
  /// The user tapped the cut label and the full text is back.
  virtual void trailingTextTapped() = 0;
  /// `addTrailingText` cut the text.
  virtual void readMoreAdded() {}
  /// `addTrailingText` found nothing to cut.
  virtual void readMoreRemoved() {}
};

class ReadMoreLabel : public ZMLabel {
public:
  /// Make it with `makeStyled<ReadMoreLabel>(style, delegate)`; it shows every line until the owner sets
  /// `numberOfLines`.
  ReadMoreLabel(StyledCreation creation, const LabelStyleable& style,
                std::weak_ptr<ReadMoreLabelDelegate> delegate = {})
      : ZMLabel(creation, style), delegate(std::move(delegate)) {}

  /// Shows `text` and makes it the text a tap restores. Assign through this, not the plain label's setter.
  void setText(const std::optional<std::string>& text);
  const std::optional<std::string>& originalText() const { return originalText_; }

  /// Cuts the text to the label's lines at its current width, if it needs more: the first characters up to the
  /// last word boundary that fits, less room for the reserved texts and two characters, then `trailingText` in
  /// the label's font and `textToAppend` in its own font and colour; the label becomes tappable. Nothing happens
  /// without a size or a text; a text that fits, a label without a line limit, or one whose cut would keep
  /// nothing tell the delegate `readMoreRemoved`. Call it after layout.
  void addTrailingText(const std::string& trailingText, const std::string& textToAppend, Font fontOfTextToAppend,
                       Colors colorOfTextToAppend);
  /// The tap: the full text comes back, the delegate hears of it, and the recognisers the label added go.
  void handleTap(ui::GestureRecognizer& tap);
  /// No text, none of the label's own recognisers, no touches.
  void revertToInitialState();

  /// The characters of the text that fit in `numberOfLines` lines when broken only at word boundaries; none
  /// without a text.
  std::optional<std::size_t> visibleTextLength() const;

  std::weak_ptr<ReadMoreLabelDelegate> delegate;

private:
  /// Lines that `text` needs at the label's width in the label's font.
  int linesNeeded(const std::string& text) const;
  void removeOwnRecognizers();

  std::optional<std::string> originalText_;
  /// Only these are removed by a tap or a revert: recognisers others attached stay.
  std::vector<std::shared_ptr<ui::GestureRecognizer>> ownRecognizers_;
};

} // namespace dazizo
