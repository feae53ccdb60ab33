#include "Dazizo/Cards/Terms/TermsAndConditionsViewModel.h"

#include "platform/foundation/StringUtils.h"
#include "platform/foundation/URL.h"

namespace dazizo {

namespace {

ui::TextAttributes attributesOf(const LabelStyleable& style) {
  ui::TextAttributes attributes;
  attributes.foregroundColor = style.foregroundColor().uiColor();
  attributes.font = style.customFont().uiFont();
  attributes.backgroundColor = style.backgroundColor().uiColor();
  return attributes;
}

/// The first occurrence of `keyword` in `text`, in UTF-16 units; none for an empty or missing keyword.
std::optional<ui::TextRange> firstOccurrence(const std::string& text, const std::string& keyword) {
  if (keyword.empty()) {
    return std::nullopt;
  }
  const auto at = text.find(keyword);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  const std::string_view view(text);
  return ui::TextRange{foundation::string_format::utf16Length(view.substr(0, at)),
                       foundation::string_format::utf16Length(keyword)};
}

} // namespace

ui::AttributedString TermsAndConditionsViewModel::attributedText(const TermsAndConditionsModel& model) {
  ui::AttributedString text(model.displayText, attributesOf(model.displayTextStyle));
  for (const HighlightedKeyword& pair : model.highlightedKeywords) {
    const auto url = foundation::URL::fromString(pair.url);
    if (!url) {
      continue;
    }
    const auto range = firstOccurrence(model.displayText, pair.keyword);
    if (!range) {
      continue;
    }
    ui::TextAttributes link = attributesOf(model.highlightedKeywordsStyle);
    link.link = url->absoluteString();
    text.addAttributes(link, *range);
  }
  return text;
}

TermsAndConditionsViewModel::Output TermsAndConditionsViewModel::transform(const Input& /*input*/) const {
  return Output(rx::Driver<TermsAndConditionsModel>::just(model).flatMapLatest(
      [](const TermsAndConditionsModel& m) { return rx::Driver<ui::AttributedString>::just(attributedText(m)); }));
}

} // namespace dazizo
