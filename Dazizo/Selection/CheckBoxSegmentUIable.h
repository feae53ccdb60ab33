// The look of a check box with a title: background and title styles per state, the box's configuration, corner
// radius, whether the box shows only while selected, and paddings; the three presets the screens use.
#pragma once

#include "Dazizo/Selection/CheckBox.h"
#include "Dazizo/Theme/Styles.h"

#include <memory>

namespace dazizo {

/// Paddings of a check-box segment, in points; `right` and `left` enter only its intrinsic width.
struct CheckBoxSegmentPadding {
  ui::Float right = 15;
  ui::Float left = 15;
  ui::Float checkBoxToLabel = 5;
  ui::Float vertical = 7;

  ui::Float totalHorizontal() const { return right + left + checkBoxToLabel; }
  ui::Float totalVertical() const { return vertical + vertical; }
  /// (15, 15, 5, 7).
  static const CheckBoxSegmentPadding& standard();
};

/// The title's style while selected and while not.
struct SelectionLabelStyles {
  LabelStyle selected;
  LabelStyle normal;
};

class CheckBoxSegmentUIable {
public:
  virtual ~CheckBoxSegmentUIable() = default;
  virtual UIViewStyle viewStyle() const = 0;
  virtual UIViewStyle selectedViewStyle() const = 0;
  virtual std::shared_ptr<const CheckBoxConfigurator> checkBoxConfig() const = 0;
  virtual SelectionLabelStyles labelStyle() const = 0;
  virtual ui::Float cornerRadius() const = 0;
  virtual bool hidesCheckBoxOnDeselect() const = 0;
  virtual CheckBoxSegmentPadding padding() const = 0;
};

/// The seven stored values behind the protocol; the presets differ only in their initial values.
class CheckBoxSegmentValues : public CheckBoxSegmentUIable {
public:
  CheckBoxSegmentPadding padding_;
  UIViewStyle viewStyle_;
  UIViewStyle selectedViewStyle_;
  std::shared_ptr<const CheckBoxConfigurator> checkBoxConfig_;
  SelectionLabelStyles labelStyle_;
  ui::Float cornerRadius_;
  bool hidesCheckBoxOnDeselect_;

  UIViewStyle viewStyle() const override { return viewStyle_; }
  UIViewStyle selectedViewStyle() const override { return selectedViewStyle_; }
  std::shared_ptr<const CheckBoxConfigurator> checkBoxConfig() const override { return checkBoxConfig_; }
  SelectionLabelStyles labelStyle() const override { return labelStyle_; }
  ui::Float cornerRadius() const override { return cornerRadius_; }
  bool hidesCheckBoxOnDeselect() const override { return hidesCheckBoxOnDeselect_; }
  CheckBoxSegmentPadding padding() const override { return padding_; }

protected:
  CheckBoxSegmentValues(UIViewStyle viewStyle, UIViewStyle selectedViewStyle,
                        std::shared_ptr<const CheckBoxConfigurator> checkBoxConfig, SelectionLabelStyles labelStyle,
                        ui::Float cornerRadius, bool hidesCheckBoxOnDeselect, CheckBoxSegmentPadding padding)
      : padding_(padding), viewStyle_(viewStyle), selectedViewStyle_(selectedViewStyle),
        checkBoxConfig_(std::move(checkBoxConfig)), labelStyle_(std::move(labelStyle)), cornerRadius_(cornerRadius),
        hidesCheckBoxOnDeselect_(hidesCheckBoxOnDeselect) {}
};

/// A freely configurable look, with the shared filled preset `EQ`.
class CheckBoxSegmentUIConfig final : public CheckBoxSegmentValues {
public:
  CheckBoxSegmentUIConfig(UIViewStyle viewStyle, UIViewStyle selectedViewStyle,
                          std::shared_ptr<const CheckBoxConfigurator> checkBoxConfig, SelectionLabelStyles labelStyle,
                          ui::Float cornerRadius, bool hidesCheckBoxOnDeselect = true,
                          CheckBoxSegmentPadding padding = CheckBoxSegmentPadding::standard())
      : CheckBoxSegmentValues(viewStyle, selectedViewStyle, std::move(checkBoxConfig), std::move(labelStyle),
                              cornerRadius, hidesCheckBoxOnDeselect, padding) {}

  /// Indigo with white bold text when selected, the screen background with grey bold text when not, and a box
  /// shown only while selected. Read a copy; assigning replaces the preset for later readers.
  static CheckBoxSegmentUIConfig& EQ();
};

/// The order form's plain box with dark regular text on white.
class OrderInputCheckBoxConfig final : public CheckBoxSegmentValues {
public:
  OrderInputCheckBoxConfig();
};

/// The advisory-basket look: as the order form's, with a wider gap and rounded corners.
class ZizovoRuvoCheckBoxConfig final : public CheckBoxSegmentValues {
public:
  ZizovoRuvoCheckBoxConfig();
};

} // namespace dazizo
