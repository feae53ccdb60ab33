#include "Dazizo/Cards/Disclaimer/ZMDisclaimerView.h"

#include "Dazizo/Layout/ViewHelpers.h"
namespace dazizo {

ZMDisclaimerView::ZMDisclaimerView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style),
      disclaimerLabel_(makeStyled<ZMLabel>(
          LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12), Colors::mf(MFColors::coolGrey)))) {}

void ZMDisclaimerView::commonInit() {
  ZMView::commonInit();
  disclaimerLabel_->setBackgroundColor(backgroundColor());
  addSubview(disclaimerLabel_);
  view_ext::pinEdges(*disclaimerLabel_, *this);
  disclaimerLabel_->setAttributedText(disclaimerText());
}

ui::AttributedString ZMDisclaimerView::disclaimerText() {
  ui::TextAttributes lead;
  lead.font = Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize12).uiFont();
  lead.foregroundColor = Colors::mf(MFColors::dark).uiColor();
  ui::TextAttributes body;
  body.font = Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12).uiFont();
  body.foregroundColor = Colors::mf(MFColors::coolGrey).uiColor();
  ui::AttributedString text("Disclaimer:", lead);
  text.append(ui::AttributedString(
      " Mutual Fund investments are subject to market risks, read all scheme related documents carefully.", body));
  return text;
}

} // namespace dazizo
