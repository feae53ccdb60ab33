// One styled label inset by 15 points on every side inside a coloured container: a section header, and the content
// of the kit's single-label cell.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

class LabelOnlyView : public ZMView {
public:
  /// Muli Regular 12 in battleship grey on white.
  static LabelStyle defaultLabelStyle();

  /// The outer and the inner container take `viewStyle`, the label `labelStyle`. Make it with
  /// `makeStyled<LabelOnlyView>(viewStyle, labelStyle)`.
  LabelOnlyView(StyledCreation creation, const UIViewStyleable& viewStyle, const LabelStyleable& labelStyle);
  /// `style` colours the outer view only; the inner container stays white and the label keeps its initial
  /// style (Muli Regular 12, battleship grey, clear).
  LabelOnlyView(StyledCreation creation, const UIViewStyleable& style);
  void commonInit();

  /// Plain text, aligned as given (left by default).
  void configure(const std::string& text, ui::TextAlignment textAllignment = ui::TextAlignment::left);
  /// Attributed text; the alignment stays.
  void configure(const ui::AttributedString& attributedText);
  /// Colours the inner container, which covers the whole view.
  void changeBackgroundColor(const ui::Color& color);

  const std::shared_ptr<ZMView>& labelParentView() const { return labelParentView_; }
  const std::shared_ptr<ZMLabel>& label() const { return label_; }

private:
  std::shared_ptr<ZMView> labelParentView_;
  std::shared_ptr<ZMLabel> label_;
  std::optional<LabelStyle> labelStyle_;
  UIViewStyle viewStyle_;
};

} // namespace dazizo
