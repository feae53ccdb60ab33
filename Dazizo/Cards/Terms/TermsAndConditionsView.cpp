#include "Dazizo/Cards/Terms/TermsAndConditionsView.h"

#include "Dazizo/Layout/ViewHelpers.h"
namespace dazizo {

TermsAndConditionsView::TermsAndConditionsView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style),
      displayTextView_(makeStyled<ZMTextView>(
          LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize10), Colors::mf(MFColors::battleshipGrey)))) {
  displayTextView_->setTextContainerInset(ui::EdgeInsets::zero());
  displayTextView_->lineFragmentPadding = 0;
  displayTextView_->isScrollEnabled = false;
  displayTextView_->isEditable = false;
  displayTextView_->isSelectable = true;
}

void TermsAndConditionsView::commonInit() {
  ZMView::commonInit();
  addSubview(displayTextView_);
  view_ext::pinEdges(*displayTextView_, *this);
  displayTextView_->textViewDelegate = std::static_pointer_cast<TermsAndConditionsView>(shared_from_this());
}

void TermsAndConditionsView::bind(const TermsAndConditionsViewModelOutput& output) {
  disposeBag_ = rx::DisposeBag();
  std::weak_ptr<ZMTextView> textView = displayTextView_;
  output.displayText
      .drive([textView](const ui::AttributedString& text) {
        if (auto view = textView.lock()) {
          view->setAttributedText(text);
        }
      })
      .disposed(disposeBag_);
}

bool TermsAndConditionsView::shouldInteractWithURL(ui::TextView& /*textView*/, const std::string& /*url*/,
                                                   ui::TextRange /*range*/) {
  return true;
}

} // namespace dazizo
