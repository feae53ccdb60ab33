// A short, non-editable paragraph whose linked keywords open their URLs when tapped.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cards/Terms/TermsAndConditionsViewModel.h"
#include "Dazizo/TextInput/ZMTextView.h"
#include "platform/rx/Disposable.h"

#include <concepts>

namespace dazizo {

class TermsAndConditionsView : public ZMView, public ui::TextViewDelegate {
public:
  TermsAndConditionsView(StyledCreation creation, const UIViewStyleable& style);

  /// Shows the view model's text; a later call replaces the earlier binding.
  template <class VM>
  requires std::same_as<typename VM::Input, TermsAndConditionsViewModelInput> &&
      std::same_as<typename VM::Output, TermsAndConditionsViewModelOutput>
  void configure(const VM& viewmodel) { bind(viewmodel.transform(TermsAndConditionsViewModelInput{})); }

  /// Every link may be opened.
  bool shouldInteractWithURL(ui::TextView& textView, const std::string& url, ui::TextRange range) override;

  const std::shared_ptr<ZMTextView>& displayTextView() const { return displayTextView_; }

  void commonInit();

private:
  void bind(const TermsAndConditionsViewModelOutput& output);

  std::shared_ptr<ZMTextView> displayTextView_;
  rx::DisposeBag disposeBag_;
};

} // namespace dazizo
