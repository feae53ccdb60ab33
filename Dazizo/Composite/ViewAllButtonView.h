// The "View All" control: a text followed by a 12-point forward arrow in the arrow colour; each tap plays a light
// haptic, and owners observe the same touch-up-inside events.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "platform/device/Haptics.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

namespace dazizo {

class ViewAllButtonView : public ZMControl {
public:
  /// Muli Bold 12 in bright sky blue on white.
  static LabelStyle defaultLabelStyle();

  /// Make it with `makeStyled<ViewAllButtonView>(frame, style, labelStyle, imageColor)`.
  ViewAllButtonView(StyledCreation creation, const ui::Rect& frame, const UIViewStyleable& style,
                    const LabelStyle& labelStyle, Colors imageColor);
  /// The default look: `defaultLabelStyle()` and a bright sky blue arrow.
  ViewAllButtonView(StyledCreation creation, const ui::Rect& frame = {},
                    const UIViewStyleable& style = UIViewStyle(Colors::mf(MFColors::white)));
  void commonInit();

  /// The control's background, also behind the text whatever the label style named.
  void applyStyle(const UIViewStyleable& style) override;
  void setViewAllText(const std::string& text);
  /// Hides the arrow; its slot and gap keep their space.
  void hideArrowView();
  /// One element per touch-up-inside.
  rx::Driver<rx::Unit> tap();

  /// Made with the light style on the first tap, then kept.
  device::ImpactFeedbackGenerator& impactGenerator();

  const std::shared_ptr<ZMLabel>& viewAllLabel() const { return viewAllLabel_; }
  const std::shared_ptr<ui::ImageView>& arrowImgView() const { return arrowImgView_; }

private:
  void setUpParts();
  void addConstraints();

  std::shared_ptr<ZMLabel> viewAllLabel_;
  Colors imageColor_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  rx::DisposeBag disposeBag_;
  std::unique_ptr<device::ImpactFeedbackGenerator> impactGenerator_;
  UIViewStyle style_;
};

} // namespace dazizo
