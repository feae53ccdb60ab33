// The style a button takes: font, background, title, disabled and border colours.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Theme/Font.h"

#include <optional>

namespace dazizo {

class ButtonStyleable {
public:
  virtual ~ButtonStyleable() = default;
  virtual Font customFont() const = 0;
  virtual Colors backgroundColor() const = 0;
  virtual Colors disabledColor() const = 0;
  virtual Colors titleTextColor() const = 0;
  /// None means no border.
  virtual std::optional<Colors> borderColor() const = 0;
};

class ButtonStyle;

namespace button_style {
/// The kit's two ready-made button styles; each call makes a new value.
ButtonStyle brightSkyBlueMuliBold18();
ButtonStyle floatingActionButton();
} // namespace button_style

class ButtonStyle final : public ButtonStyleable {
public:
  ButtonStyle(Font customFont, Colors backgroundColor, Colors titleTextColor, Colors disabledColor,
              std::optional<Colors> borderColor = std::nullopt)
      : borderColor_(borderColor), customFont_(customFont), backgroundColor_(backgroundColor),
        titleTextColor_(titleTextColor), disabledColor_(disabledColor) {}

  Font customFont() const override { return customFont_; }
  Colors backgroundColor() const override { return backgroundColor_; }
  Colors disabledColor() const override { return disabledColor_; }
  Colors titleTextColor() const override { return titleTextColor_; }
  std::optional<Colors> borderColor() const override { return borderColor_; }

private:
  std::optional<Colors> borderColor_;
  Font customFont_;
  Colors backgroundColor_;
  Colors titleTextColor_;
  Colors disabledColor_;
};

namespace button_style {
inline ButtonStyle brightSkyBlueMuliBold18() {
  return ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize18), Colors::mf(MFColors::brightSkyBlue),
                     Colors::mf(MFColors::white), Colors::mf(MFColors::coolGrey));
}
inline ButtonStyle floatingActionButton() {
  return ButtonStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize12), Colors::eq(EQColors::white),
                     Colors::eq(EQColors::white), Colors::eq(EQColors::greyishBrown));
}
} // namespace button_style

} // namespace dazizo
