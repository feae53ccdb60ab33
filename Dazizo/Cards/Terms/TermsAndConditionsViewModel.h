// A paragraph with linked keywords: the record that names the text, the keywords with their URLs and the two
// styles, and the view model that turns it into one attributed text.
#pragma once

#include "Dazizo/Theme/Styles.h"
#include "platform/rx/Driver.h"
#include "platform/ui/AttributedString.h"

#include <memory>
#include <string>
#include <vector>

namespace dazizo {

struct HighlightedKeyword {
  std::string keyword;
  /// The URL text the keyword opens.
  std::string url;
};

struct TermsAndConditionsModel {
  TermsAndConditionsModel(std::string displayText, std::vector<HighlightedKeyword> highlightedKeywords,
                          const LabelStyleable& displayTextStyle, const LabelStyleable& highlightedKeywordsStyle)
      : displayText(std::move(displayText)), highlightedKeywords(std::move(highlightedKeywords)),
        displayTextStyle(displayTextStyle.customFont(), displayTextStyle.foregroundColor(),
                         displayTextStyle.backgroundColor()),
        highlightedKeywordsStyle(highlightedKeywordsStyle.customFont(), highlightedKeywordsStyle.foregroundColor(),
                                 highlightedKeywordsStyle.backgroundColor()) {}

  std::string displayText;
  std::vector<HighlightedKeyword> highlightedKeywords;
  LabelStyle displayTextStyle;
  LabelStyle highlightedKeywordsStyle;
};

struct TermsAndConditionsViewModelInput {};

class TermsAndConditionsViewModelOutput {
public:
  explicit TermsAndConditionsViewModelOutput(rx::Driver<ui::AttributedString> displayText)
      : displayText(std::move(displayText)) {}
  rx::Driver<ui::AttributedString> displayText;
};

class TermsAndConditionsViewModel {
public:
  using Input = TermsAndConditionsViewModelInput;
  using Output = TermsAndConditionsViewModelOutput;

  explicit TermsAndConditionsViewModel(TermsAndConditionsModel model) : model(std::move(model)) {}

  /// The attributed text, once.
  Output transform(const Input& input) const;

  /// The paragraph in its style; each keyword with a valid URL linked and styled at its first occurrence (exact
  /// case). A keyword that does not occur, or whose URL is not valid, is skipped; later pairs win on overlaps.
  static ui::AttributedString attributedText(const TermsAndConditionsModel& model);

  TermsAndConditionsModel model;
};

} // namespace dazizo
