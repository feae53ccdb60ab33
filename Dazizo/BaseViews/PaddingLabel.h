// Labels that adjust their geometry: text drawn inside insets, and a preferred width that follows the bounds.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"

namespace dazizo {

class PaddingLabel : public ZMLabel {
public:
  PaddingLabel(StyledCreation creation, const LabelStyleable& style) : ZMLabel(creation, style) {}

  ui::Float topInset = 0;
  ui::Float bottomInset = 0;
  ui::Float leftInset = 0;
  ui::Float rightInset = 0;

  /// Stores the insets and lays the label out again with them.
  void setPadding(ui::Float top, ui::Float left, ui::Float bottom, ui::Float right);
  void setPadding(ui::Float common);
  /// Indents every line of the current text by `inset` on both sides; nothing without text. Earlier attributes
  /// of the text are not kept.
  void setPaddingForMultiLineText(ui::Float inset);

  void drawText(const ui::Rect& rect, ui::GraphicsContext& context) override;
  ui::Size intrinsicContentSize() const override;
};

/// A multi-line label whose preferred layout width follows its width, so wrapped text sizes right.
class PreferedWidthUILabel : public ZMLabel {
public:
  PreferedWidthUILabel(StyledCreation creation, const LabelStyleable& style) : ZMLabel(creation, style) {}
  void commonInit();

  /// Asks for a constraint update when the width changes.
  void setBounds(const ui::Rect& bounds) override;
  /// The preferred maximum width becomes the bounds width, then the platform's update runs.
  void updateConstraints() override;
};

} // namespace dazizo
