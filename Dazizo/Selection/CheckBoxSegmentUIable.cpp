#include "Dazizo/Selection/CheckBoxSegmentUIable.h"

namespace dazizo {

namespace {

LabelStyle orderInputLabelStyle() {
  return LabelStyle(Font::eq(EQFont::muliRegular, ZMFontSizes::fontSize12), Colors::eq(EQColors::darkLabel));
}

} // namespace

const CheckBoxSegmentPadding& CheckBoxSegmentPadding::standard() {
  static const CheckBoxSegmentPadding padding{15, 15, 5, 7};
  return padding;
}

CheckBoxSegmentUIConfig& CheckBoxSegmentUIConfig::EQ() {
  static CheckBoxSegmentUIConfig config(
      UIViewStyle(Colors::eq(EQColors::backgroundColor)), UIViewStyle(Colors::eq(EQColors::mainIndigo)),
      std::make_shared<CheckBox::UIConfig::CheckBoxUIConfig>(),
      SelectionLabelStyles{
          LabelStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize14), Colors::eq(EQColors::foreverWhite)),
          LabelStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize14), Colors::eq(EQColors::labels))},
      5);
  return config;
}

OrderInputCheckBoxConfig::OrderInputCheckBoxConfig()
    : CheckBoxSegmentValues(UIViewStyle(Colors::eq(EQColors::white)), UIViewStyle(Colors::eq(EQColors::white)),
                            std::make_shared<CheckBox::UIConfig::OrderInputConfig>(),
                            SelectionLabelStyles{orderInputLabelStyle(), orderInputLabelStyle()}, 0, false,
                            CheckBoxSegmentPadding::standard()) {}

ZizovoRuvoCheckBoxConfig::ZizovoRuvoCheckBoxConfig()
    : CheckBoxSegmentValues(UIViewStyle(Colors::eq(EQColors::white)), UIViewStyle(Colors::eq(EQColors::white)),
                            std::make_shared<CheckBox::UIConfig::ZizovoRuvoInputConfig>(),
                            SelectionLabelStyles{orderInputLabelStyle(), orderInputLabelStyle()}, 3, false,
                            CheckBoxSegmentPadding{15, 15, 10, 7}) {}

} // namespace dazizo
