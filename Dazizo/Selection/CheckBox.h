// The animated check box that screens and composite controls embed: a rounded box whose background fills and
// in which a tick is drawn, with a selection haptic when animated. Its owner places `view` and keeps the state.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Sliders/TickMarkLayer.h"
#include "platform/device/Haptics.h"
#include "platform/rx/Disposable.h"

#include <functional>
#include <memory>

namespace dazizo {

/// A check box's look; every requirement has the kit's default, so a configuration overrides only what differs.
class CheckBoxConfigurator {
public:
  virtual ~CheckBoxConfigurator() = default;
  virtual ui::Size size() const { return {30, 30}; }
  virtual Colors tickedBGColor() const { return Colors::mf(MFColors::brightSkyBlue); }
  virtual Colors untickedBGColor() const { return Colors::mf(MFColors::white); }
  virtual ui::Float tickLineWidth() const { return 2; }
  virtual Colors tickColor() const { return Colors::mf(MFColors::foreverWhite); }
  virtual ui::Float cornerRadius() const { return 3; }
  virtual ui::Float borderWidth() const { return 1; }
  virtual ui::Color borderColor() const { return Colors::mf(MFColors::battleshipGrey).uiColor(); }
};

/// Takes every default.
class DefaultCheckBoxConfigurator final : public CheckBoxConfigurator {};

/// A configuration kept by value behind the protocol.
struct CheckBoxLook {
  ui::Size size;
  Colors tickedBGColor;
  Colors untickedBGColor;
  ui::Float tickLineWidth;
  Colors tickColor;
  ui::Float cornerRadius;
  ui::Float borderWidth;
  ui::Color borderColor;

  static CheckBoxLook of(const CheckBoxConfigurator& configurator);
};

class CheckBox : public std::enable_shared_from_this<CheckBox> {
public:
  /// The presets of the kit's check-box segments.
  struct UIConfig {
    /// A round 13.3-point box, white when ticked, with a tick in `tickColor`.
    class CheckBoxUIConfig final : public CheckBoxConfigurator {
    public:
      explicit CheckBoxUIConfig(Colors tickColor = Colors::eq(EQColors::mainIndigo)) : tickColor_(tickColor) {}
      ui::Size size() const override { return {13.3, 13.3}; }
      Colors tickedBGColor() const override { return Colors::eq(EQColors::foreverWhite); }
      Colors untickedBGColor() const override { return Colors::eq(EQColors::clear); }
      Colors tickColor() const override { return tickColor_; }
      void setTickColor(Colors color) { tickColor_ = color; }
      ui::Float cornerRadius() const override { return 6.65; }
      ui::Float borderWidth() const override { return 0; }
      ui::Color borderColor() const override { return ui::Color::clear(); }

    private:
      Colors tickColor_;
    };
    /// The order form's 16-point indigo box with a grey border.
    class OrderInputConfig final : public CheckBoxConfigurator {
    public:
      ui::Size size() const override { return {16, 16}; }
      Colors tickedBGColor() const override { return Colors::eq(EQColors::mainIndigo); }
      Colors untickedBGColor() const override { return Colors::eq(EQColors::clear); }
      ui::Float cornerRadius() const override { return 2.7; }
      ui::Color borderColor() const override { return Colors::eq(EQColors::labels).uiColor(); }
    };
    /// The advisory-basket screens' 16-point indigo box with an indigo border.
    class ZizovoRuvoInputConfig final : public CheckBoxConfigurator {
    public:
      ui::Size size() const override { return {16, 16}; }
      Colors tickedBGColor() const override { return Colors::eq(EQColors::mainIndigo); }
      Colors untickedBGColor() const override { return Colors::eq(EQColors::clear); }
      ui::Float cornerRadius() const override { return 3; }
      ui::Color borderColor() const override { return Colors::eq(EQColors::mainIndigo).uiColor(); }
    };
  };

  /// A clear box with the configured border and corners, held to the configured size, and no tick.
  static std::shared_ptr<CheckBox> make(const CheckBoxConfigurator& configurator);
  explicit CheckBox(const CheckBoxConfigurator& configurator);

  /// A new box of the default look; this one is not changed.
  std::shared_ptr<CheckBox> getDefaultCheckBox() const;

  /// The box to place; its width and height are already fixed by constraints.
  const std::shared_ptr<ZMView>& view() const { return view_; }
  ui::Size intrinsicContentSize() const { return look_.size; }

  /// The ticked background and the tick: at once, or a 0.1 s fill, then the drawn tick and a selection haptic.
  void select(bool withAnimationAndHaptics, std::function<void()> completion);
  /// The tick removed and the unticked background: at once, or the tick undrawn with a haptic, then a 0.1 s
  /// fade of the background while the completion runs at once.
  void deSelect(bool withAnimationAndHaptics, std::function<void()> completion);

  /// The tick layer, for tests and owners that look at it.
  const std::shared_ptr<TickMarkLayer>& tickMark() const { return tickMark_; }

private:
  void observeAppearance();
  device::SelectionFeedbackGenerator& selectionFeedback();

  rx::DisposeBag disposeBag_;
  std::unique_ptr<device::SelectionFeedbackGenerator> selectionFeedback_;
  std::shared_ptr<ZMView> view_;
  CheckBoxLook look_;
  std::shared_ptr<TickMarkLayer> tickMark_;
};

} // namespace dazizo
