// The card container of the whole app: a styled view with corners of radius 4 and a soft shadow, both following
// the card's position in a grouped list.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/ShadowCard/CellPosition.h"

#include <optional>

namespace dazizo {

class RoundedShadowView : public ZMView {
public:
  /// The kit's white card at a position (a stand-alone card by default). Nothing is drawn before the first layout.
  explicit RoundedShadowView(StyledCreation creation, CellPosition type = CellPosition::normal);
  /// A stand-alone card with the style's background.
  RoundedShadowView(StyledCreation creation, const UIViewStyleable& style);

  /// Stores the position and redraws at once, whatever the bounds.
  virtual void updateView(CellPosition type);
  virtual void changeBackgroundColor(const ui::Color& color);
  CellPosition type() const { return type_; }

  /// Redraws when the bounds differ from those last drawn for.
  void layoutSubviews() override;
  /// After the base's handling: a change between light and dark resolves the shadow colour again.
  void traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) override;

private:
  void redraw();

  const Colors shadowColorValue_ = Colors::mf(MFColors::cardShadow);
  const ui::Float cornerRadius_ = 4;
  std::optional<ui::Rect> previousBounds_;
  CellPosition type_ = CellPosition::normal;
};

} // namespace dazizo
