// The kit's round radio button: an 18-point circle whose 9-point inner dot fades in and whose border takes the
// selected colour when selected. The owner decides the choice.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"

#include <memory>

namespace dazizo {

struct RadioButtonStyle {
  Colors backgroundColor;
  Colors innerBackgroundColor;
  Colors selectedStateBorderColor;
  Colors unselectedStateBorderColor = Colors::mf(MFColors::coolGrey);

  /// White with a bright sky blue dot and border, cool grey when not selected.
  static RadioButtonStyle defaultInstance();
};

class RadioButtonView : public ZMView {
public:
  /// Make it with `makeStyled<RadioButtonView>(style)`; it starts deselected.
  RadioButtonView(StyledCreation creation, const RadioButtonStyle& style);
  void commonInit();

  /// The dot and the selected border, in 0.1 s.
  void setSelectedState();
  /// No dot and the unselected border, in 0.1 s.
  void setDeselectedState();

  ui::Size intrinsicContentSize() const override { return {18, 18}; }
  /// Rounds the dot and the button into circles.
  void draw(const ui::Rect& rect, ui::GraphicsContext& context) override;
  /// Rounds them at layout too, so the first frame drawn already shows circles.
  void layoutSubviews() override;

  const std::shared_ptr<ui::View>& innerView() const { return innerView_; }

private:
  void showLook(bool selected);
  void makeCircles();

  RadioButtonStyle style_;
  std::shared_ptr<ui::View> innerView_;
};

} // namespace dazizo
